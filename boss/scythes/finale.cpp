/*
 * Runs one boss attack as a chain of stages that finale_step advances once per generator step,
 * with the stage in the generator's `special` and the counters in its FinaleState. Within a step
 * the helpers run in stage order, so a stage set by one is already acted on by the next in the
 * same step. The rain is not tied to a stage: it goes by realtimer and amount, and can overlap the
 * clone's volleys. Screen props are kept as ids and looked up again on later steps, since they may
 * be gone by then.
 */
#include "boss/scythes/finale.h"

#include <algorithm>
#include <cmath>

#include "battle/base/families.h"
#include "battle/panel/tension_bar.h"
#include "battle/soul/graze_box.h"
#include "battle/soul/heart.h"
#include "boss/attacks/d_bullet_controller.h"
#include "boss/attacks/joker_teleport.h"
#include "boss/scythes/laser_scythe.h"
#include "boss/scythes/scythe_pictures.h"
#include "boss/scythes/scythe_sounds.h"
#include "boss/scythes/surprise_scythe.h"
#include "boss/voices/voices.h"
#include "core/effects/marker.h"
#include "core/globals.h"
#include "core/sound.h"
#include "engine/runtime.h"
#include "engine/system.h"

namespace boss {

namespace {

// Stages (the generator's `special`).
constexpr double kStart = 0, kRain = 1, kClone = 2, kFadeBack = 3, kDone = 4;

constexpr double kDropSteps = 10;  // the box fades and the soul sinks for this many steps
constexpr double kSoulDrop = 16;   // px per step
// Equals kDropSteps * kSoulDrop, 10 * 16 = 160, so the limit moves as far as the soul sinks;
// change the three together.
constexpr double kSoulRoom = 160;  // the soul's lower limit goes this much further down
constexpr double kRainFrom = 60;
constexpr double kColumn = 90;  // px between the rain's columns
constexpr double kSkyY = -60;   // where a laser scythe starts
// rank starts at 16 and loses one per pick until it is 7: the second pick waits for 15, the tenth
// and later ones for 7.
constexpr double kFastestRank = 7;
constexpr double kAimEvery = 3;
constexpr double kCloneType = 66;
constexpr double kCloneDepth = -30;
constexpr double kGiantAt = 130, kSweepAt = 155;
constexpr double kWhiteoutDepth = -100;
constexpr double kStripDepth = 3;  // over the arena, the party and the panel
// The soul roams the whole screen, the panel's part too, so it and its graze glow come in
// front of the panel and of the darkening cover, still behind the falling scythes.
constexpr double kSoulDepth = 2;
// Between the strip at 3 and the soul at 2; a smaller depth is drawn in front.
constexpr double kGrazeDepth = 2.5;

// `at` is compared for equality with jokertimer, which counts whole steps, so a fractional time
// would never fire. At 66, for example, a single scythe falls 310 px from the view's left edge.
struct Volley {
  double at;
  std::initializer_list<double> xs;  // from the view's left edge
};
// The clone's scripted lasers: in from both edges, then back out, three at once to close.
const Volley kVolleys[] = {
    {40, {40, 580}},  {46, {130, 490}}, {52, {220, 400}},     {66, {310}},
    {80, {220, 400}}, {86, {130, 490}}, {98, {40, 580, 310}},
};

struct Voices {
  double normal, dog;
};
// The skeleton's replacer swaps the samples behind the jester's voices, so one number serves
// both looks.
constexpr Voices kOpening{kSndByebye, kSndDogCry1};
constexpr Voices kCloneLine{kSndNeochaos, kSndBark2};
constexpr Voices kSweepLine{kSndLaugh0, kSndYelp0};

void voice(const Voices& v) {
  if (core::g().dodiz_mode == 1) core::snd_play_single(v.dog);
  else core::snd_play(v.normal);
}

LaserScythe* laser_at(double x, double y) { return eng::rt().create<LaserScythe>(x, y); }

template <class F>
void each_heart(F&& f) {
  eng::rt().with<battle::Heart>(f);
}

// Moves to the rain stage before the other helpers run, so realtimer 0 already counts as the first
// step of the drop. `made` is cleared because grazes add to it and bring_the_clone reads it as
// credit.
void start(DBulletController& gen, FinaleState& s) {
  const core::Global& gl = core::g();
  eng::Runtime& r = eng::rt();
  const bool triple = gl.triple_zorbo == 1;
  voice(kOpening);
  s.prevmake = 0;
  gen.special = kRain;
  s.rank = 16;
  s.realtimer = 0;
  s.chase = 0;
  gen.made = 0;
  s.amount = 0;
  s.jokertimer = 0;
  core::Marker* strip = core::dark_marker(gen, r.view.x + 320, r.view.y - 10, scythe_pictures().strip);
  strip->depth = kStripDepth;
  strip->image_alpha = 0;
  strip->image_blend = 0x000000;
  // In triple mode the strip still exists but has no size, so it darkens nothing while the fading
  // code runs unchanged.
  strip->image_xscale = triple ? 0 : 200;
  strip->image_yscale = triple ? 0 : 2;
  s.strip = strip->id;
  if (!triple) r.with<battle::TensionBar>([](battle::TensionBar& t) { t.disappear = 1; });
}

// Steps 0 to 9 each do a tenth of the change: the strip goes from clear to opaque, the solids lose
// 1.0 of opacity and the soul sinks 160 px in all.
void drop_the_box(FinaleState& s) {
  eng::Runtime& r = eng::rt();
  if (s.realtimer <= kDropSteps - 1) {
    if (eng::Instance* strip = r.find(s.strip)) strip->image_alpha += 0.1;
    r.with(battle::BattleSolid::static_class(), [](eng::Instance& b) { b.image_alpha -= 0.1; });
    each_heart([](battle::Heart& h) {
      h.y += kSoulDrop;
      h.boundaryup = kSoulRoom;
    });
  }
  // Triple mode keeps the faded solids instead of destroying them.
  if (s.realtimer == kDropSteps && core::g().triple_zorbo != 1) r.destroy_all(battle::BattleSolid::static_class());
}

// After two lone scythes at steps 20 and 40, makes a pick whenever btimer has reached rank, up to
// 30 picks, or 40 in hard mode. amount counts picks, so a pair of scythes counts once.
void rain(DBulletController& gen, FinaleState& s) {
  eng::Runtime& r = eng::rt();
  const double vx = r.view.x;
  if (s.realtimer == 20) laser_at(vx + 40, kSkyY);
  if (s.realtimer == 40) laser_at(vx + 570, kSkyY);
  const double count = core::g().hard_mode == 1 ? 40 : 30;
  if (s.realtimer < kRainFrom || s.amount >= count || gen.btimer < s.rank) return;
  if (s.rank > kFastestRank) s.rank -= 1;
  double c = static_cast<double>(eng::irandom(4));
  // A repeat is rolled again just once, so a random pick can still repeat the last column, with a
  // chance of 1/5 * 1/5 = 1 in 25.
  if (c == s.prevmake) c = static_cast<double>(eng::irandom(4));
  // The increment below leaves chase at 1 after an aimed pick, so picks 4, 7, 10 and so on are
  // aimed. A soul at x 312 gives floor(320 / 90) = 3, the column 310 px from the view's left edge.
  // Unlike the roll, this can also give columns 5 and 6.
  if (s.chase == kAimEvery) {
    const battle::Heart* h = r.first<battle::Heart>();
    c = std::floor(((h ? h->x : 0) + 8) / kColumn);
    s.chase = 0;
  }
  laser_at(vx + 40 + kColumn * c, kSkyY);
  // The two right-hand columns the five random ones leave out come with the two left ones.
  if (c == 1) laser_at(vx + 490, kSkyY);
  if (c == 0) laser_at(vx + 580, kSkyY);
  s.prevmake = c;
  gen.btimer = 0;
  s.chase += 1;
  s.amount += 1;
}

// Five credited grazes at 0.2 each lower the threshold by one, from 29 to 28. The stage test lets
// the clone come once, and the rain goes on beside it until its own count is full.
void bring_the_clone(DBulletController& gen, FinaleState& s) {
  eng::Runtime& r = eng::rt();
  const double last = (core::g().hard_mode == 1 ? 39 : 29) - gen.made;
  if (gen.special != kRain || s.amount < last) return;
  s.jokertimer = 0;
  JokerTeleport* clone = r.create<JokerTeleport>(r.view.x + 320, r.view.y + 100);
  clone->type = kCloneType;
  clone->depth = kCloneDepth;
  gen.special = kClone;
}

// vol itself climbs to about 1.6 during the white-out, so after the clamp the rumble stays at full
// level for the first steps of the fade.
void set_rumble(FinaleState& s) { core::snd_volume(s.rumble, std::clamp(s.vol, 0.0, 1.0), 0); }

// These values replace what LaserScythe set at creation, so they must follow laser_at. The image
// scales size the hit shape and `scale` the drawn blade, hence both. From y -320 at speed 1 and
// gravity 0.02 it is near y -20 after 130 steps, when the white-out removes it, so it never gets
// to burst.
void giant_scythe(FinaleState& s) {
  eng::Runtime& r = eng::rt();
  const double vx = r.view.x;
  LaserScythe* g = laser_at(vx + 320, -320);
  g->set_vspeed(1);
  g->gravity = 0.02;
  g->image_xscale = g->image_yscale = g->scale = 16;
  g->rotspeed = 0;
  g->image_angle = g->remrot = 160;
  s.giant = g->id;
  s.giantx = g->x;
  s.rumble = core::snd_loop(kSndRumble);
  s.vol = 0;
  set_rumble(s);
  core::Marker* w = r.create<core::Marker>(vx + 320, r.view.y - 40);
  w->sprite_index = scythe_pictures().column;
  w->image_speed = 0;
  w->image_xscale = 400;
  w->image_yscale = 2;
  w->depth = kWhiteoutDepth;
  // Starting below zero delays the white: at 0.01 a step it begins to show after 30 steps, is
  // opaque after 130, and ends the stage after 160, at 1.3.
  w->image_alpha = -0.3;
  s.whiteout = w->id;
}

// The soul's height is read once, here; with no soul the scythe goes along y 0.
void sweep() {
  const core::Global& gl = core::g();
  core::snd_play(gl.dodiz_mode == 1 ? kSweepLine.dog : kSweepLine.normal);
  const battle::Heart* h = eng::rt().first<battle::Heart>();
  eng::rt().create<SurpriseScythe>(-30, h ? h->y : 0);
}

void clone_stage(DBulletController& gen, FinaleState& s) {
  eng::Runtime& r = eng::rt();
  s.jokertimer += 1;
  const double t = s.jokertimer;
  if (t == 10) voice(kCloneLine);
  for (const Volley& v : kVolleys)
    if (t == v.at)
      for (double x : v.xs) laser_at(r.view.x + x, kSkyY);
  if (t == kGiantAt) giant_scythe(s);
  if (t > kGiantAt) {
    // The offset is taken from the stored giantx, not the current x, so the trembling cannot add
    // up into a drift.
    if (eng::Instance* g = r.find(s.giant)) g->x = s.giantx + eng::random(8);
    s.vol += 0.01;
    set_rumble(s);
    if (eng::Instance* w = r.find(s.whiteout)) {
      w->image_alpha += 0.01;
      // Behind a full white the strip and the giant can go unseen. The comparison is a tolerant
      // one because repeated additions of 0.01 rarely land on exactly 1.
      if (eng::approx_ge(w->image_alpha, 1)) {
        r.destroy(s.strip);
        r.destroy(s.giant);
      }
      if (eng::approx_ge(w->image_alpha, 1.3)) gen.special = kFadeBack;
    }
  }
  if (t == kSweepAt && core::g().hard_mode == 1) sweep();
}

// Runs for the first time in the step that ends clone_stage, then takes 13 steps in all to bring
// the white from 1.3 to 0. The soul is put back on its spot in each of them. A missing white-out
// ends the stage at once, so the phase cannot hang on it.
void fade_back(DBulletController& gen, FinaleState& s) {
  eng::Runtime& r = eng::rt();
  core::Global& gl = core::g();
  // In the three-boss mode the bar never left.
  if (gl.triple_zorbo != 1) r.with<battle::TensionBar>([](battle::TensionBar& t) { t.disappear = 2; });
  each_heart([&](battle::Heart& h) {
    h.x = r.view.x + 320;
    h.y = r.view.y + 120;
  });
  s.vol -= 0.1;
  set_rumble(s);
  eng::Instance* w = r.find(s.whiteout);
  if (w) w->image_alpha -= 0.1;
  if (!w || eng::approx_le(w->image_alpha, 0)) {
    core::snd_stop(s.rumble);
    gl.turntimer = 11;
    gen.special = kDone;
  }
}

}  // namespace

void finale_fields(const DBulletController& gen, eng::FieldSink& f) {
  const FinaleState& s = gen.finale;
  f("realtimer", s.realtimer);
  f("rank", s.rank);
  f("prevmake", s.prevmake);
  f("chase", s.chase);
  f("amount", s.amount);
  f("jokertimer", s.jokertimer);
  f("vol", s.vol);
  f("rumble", s.rumble);
  f.handle("strip", s.strip);
  f.handle("giant", s.giant);
  f.handle("whiteout", s.whiteout);
}

// Speed and depths are written on every step, so a value set elsewhere in between does not last.
// realtimer goes up last, so the helpers all see the same count.
void finale_step(DBulletController& gen) {
  core::Global& gl = core::g();
  FinaleState& s = gen.finale;
  gl.sp = gl.hard_mode == 1 ? 11 : 10;
  each_heart([&](battle::Heart& h) {
    h.wspeed = gl.sp;
    h.depth = kSoulDepth;
  });
  eng::rt().with<battle::GrazeBox>([](battle::GrazeBox& b) { b.depth = kGrazeDepth; });
  if (gen.special == kStart) start(gen, s);
  drop_the_box(s);
  rain(gen, s);
  bring_the_clone(gen, s);
  if (gen.special == kClone) clone_stage(gen, s);
  if (gen.special == kFadeBack) fade_back(gen, s);
  s.realtimer += 1;
}

}  // namespace boss
