/*
 * Builds and moves a turning cross of scythes. The first instance becomes the king and creates the
 * other arms, copying its turn and swing values into them so that they move in step. Each arm then
 * runs its own on_step(): it fades in, and from then on swing() places it along its line through
 * the centre. The king alone also plays the swish and runs the throw cycle.
 */
#include "boss/scythes/center_scythe.h"

#include <cmath>

#include "battle/soul/bullet_inherit.h"
#include "boss/attacks/d_bullet_controller.h"
#include "boss/scythes/scythe_pictures.h"
#include "boss/scythes/scythe_sounds.h"
#include "core/effects/afterimage.h"
#include "core/globals.h"
#include "core/sound.h"
#include "engine/mathx.h"
#include "engine/runtime.h"
#include "engine/system.h"

namespace boss {

namespace {

constexpr double kThrowerType = 76;

// The other arms of the cross: base direction and spin sense, normal and hard mode.
struct Arm {
  double dir, un;
};
// With the king's own arm at 0 these make four arms 90 degrees apart, and the hard list makes six,
// 60 apart.
constexpr Arm kArms[] = {{180, 1}, {90, 0}, {270, 1}};
constexpr Arm kHardArms[] = {{60, 1}, {120, 0}, {180, 1}, {240, 1}, {300, 1}};

// The red scythe's throw, in frames of `scythetimer`.
constexpr double kThrowAt = 60, kSpinUntil = 69, kPushFrom = 85, kPushUntil = 89;
constexpr double kFadeFrom = 100, kFadeUntil = 104, kThrowEnd = 105;

bool thrower_attack() {
  bool found = false;
  eng::rt().with<DBulletController>([&](DBulletController& g) {
    if (g.type == kThrowerType) found = true;
  });
  return found;
}

}  // namespace

void CenterScythe::on_create() {
  eng::Runtime& r = eng::rt();
  // Without a battle box the centre stays at the default 320, 120.
  if (eng::Instance* box = r.first(battle::BattleSolid::static_class())) {
    centerx = box->x;
    centery = box->y;
  }
  dir = eng::random(70);
  dirspeed = eng::choose({1.5, -1.5});
  const bool thrower = thrower_attack();
  sinespeed = thrower ? 1.3 : 1.4;
  insanity = thrower ? 0 : 1;
  type = thrower ? 1 : 0;
  scythesidex = thrower ? eng::choose({1.0, -1.0}) : 1;
  rot_anchor = sinespeed;
  damage = 124;
  target = 0;
  grazepoints = 3;
  timepoints = 2;
  active = 0;
  image_alpha = 0;
  const boss::ScythePictures pics = boss::scythe_pictures();
  sprite_index = pics.cross_arm;
  mask_index = pics.blade_mask;  // the blade itself hurts, not the box round it
  image_speed = 0;
  // The arms created by make_cross() run this function too, but then the count is above 1, so they
  // do not build crosses of their own. A scythe made while an older one exists does not become
  // king either.
  if (r.count<CenterScythe>() == 1) make_cross();
}

// The king places itself on the left of the centre and makes the other arms; every arm then
// takes the king's turn and swing and stands `radius` out along its own line.
void CenterScythe::make_cross() {
  eng::Runtime& r = eng::rt();
  const bool hard = core::g().hard_mode == 1;
  king = 1;
  x = centerx - radius;
  y = centery;
  std::vector<eng::Id> arms{id};
  const Arm* begin = hard ? std::begin(kHardArms) : std::begin(kArms);
  const Arm* end = hard ? std::end(kHardArms) : std::end(kArms);
  for (const Arm* a = begin; a != end; ++a) {
    CenterScythe* arm = r.create<CenterScythe>(0, 0);
    arm->sine = 0;
    arm->dir = a->dir;
    arm->un = a->un;
    arms.push_back(arm->id);
  }
  // Overwrites the random values that the arms drew in their own on_create(); with differing
  // speeds the cross would fall apart.
  for (eng::Id h : arms) {
    CenterScythe* arm = r.find_as<CenterScythe>(h);
    if (!arm) continue;
    if (hard) arm->image_xscale = arm->image_yscale = kHardScale;
    arm->mydir = dir;
    arm->sinespeed = sinespeed;
    arm->rot_anchor = sinespeed;
    arm->dirspeed = dirspeed;
    arm->insanity = insanity;
    // The king's dir already is the random offset, so adding it again would double it. With 20
    // drawn, the arms stand at 20, 200, 110 and 290.
    if (arm != this) arm->dir += dir;
    arm->place(arm->radius);
  }
}

// A dir of 0 points left of the centre, hence the 180. A negative length lands on the opposite
// side, which carries an arm through the middle.
void CenterScythe::place(double len) {
  x = centerx + eng::lengthdir_x(len, dir + 180);
  y = centery + eng::lengthdir_y(len, dir + 180);
}

void CenterScythe::on_step() {
  const core::Global& gl = core::g();
  if (chasecon == 1) {
    image_alpha += kFadeIn;
    // 25 steps of 0.04 make 1, but the floating-point sum may fall just short, so the test allows
    // a tolerance. Until then `active` stays 0.
    if (eng::approx_ge(image_alpha, 1)) {
      image_alpha = 1;
      chasecon = 2;
      active = 1;
    }
  }
  if (chasecon == 2) swing();
  if (king == 1 && gl.hard_mode != 1 && type == 1) throw_cycle();
  image_angle += rotspeed;
  // Clears the graze mark after 30 steps so that the scythe can be grazed again.
  if (grazed == 1) {
    grazetimer += 1;
    if (grazetimer >= kGrazeReset) {
      grazed = 0;
      grazetimer = 0;
    }
  }
}

void CenterScythe::swing() {
  const core::Global& gl = core::g();
  // `un` sets the spin's direction; the speed builds by 1 a step up to 11 either way.
  if (un == 0) rotspeed = std::min(rotspeed + 1, kMaxSpin);
  else rotspeed = std::max(rotspeed - 1, -kMaxSpin);
  sine += sinespeed;
  dir += dirspeed;
  // Speeds the turn up in its own direction, from 1.5 to about 3 in 150 steps.
  if (insanity == 1 && std::fabs(dirspeed) < kMaxTurn) dirspeed += 0.01 * eng::sign(dirspeed);
  // At a sinespeed of 1.4 an arm gets from the rim to the centre in about 20 steps and is back
  // after about 81.
  length = radius * std::cos(sine / 18);
  place(length);
  if (king == 1) {
    noisebuffer -= 1;
    // An arm can be within 8 pixels of the centre on more than one step; the buffer keeps one
    // crossing from sounding twice.
    if (std::fabs(length) <= 8 && noisebuffer < 0) {
      core::snd_play(boss::kSndSwish);
      if (gl.dodiz_mode == 1)
        for (double s : boss::kSndDogSwish) core::snd_play(s);
      noisebuffer = 10;
    }
  }
  if (gl.hard_mode == 1) {
    core::afterimage_spawn(*this)->image_alpha = 0.334;
    // Varies the swing between 0.4 and 2.4 around a base of 1.4, taking effect on the next step.
    sinespeed = rot_anchor + std::sin(0.3 * rot_timer);
    rot_timer += 1;
  }
}

// The timer starts at -5, so the first throw comes on the 65th step. A throw lasts from 60 to 105,
// fading in over ten steps, pushed sideways from 85 and fading out from 100.
void CenterScythe::throw_cycle() {
  eng::Runtime& r = eng::rt();
  scythetimer += 1;
  if (scythetimer == kThrowAt) {
    core::snd_play(boss::kSndScythe);
    const boss::ScythePictures pics = boss::scythe_pictures();
    battle::CollideBullet* s = r.create<battle::CollideBullet>(centerx + 150 * scythesidex, centery + 60 * scythesidex);
    s->image_xscale = s->image_yscale = 2;
    s->image_alpha = 0;
    s->sprite_index = pics.blade;
    s->image_speed = 0;
    s->mask_index = pics.blade_mask;
    // Colours are in blue-green-red order, so this is red.
    s->image_blend = 0x0000FF;
    s->active = 1;
    battle::bullet_inherit(*this, s->id);
    thrown = s->id;
  }
  // Looked up by id on each step because the scythe may be gone before its throw ends; the timer
  // then runs on without it.
  eng::Instance* s = r.find(thrown);
  if (s && scythetimer >= kThrowAt && scythetimer <= kSpinUntil) {
    s->image_angle += 10 * scythesidex;
    s->image_alpha += 0.1;
  }
  // Five pushes of 3 add up to a speed of 15 back across the box, away from the side it appeared
  // on.
  if (s && scythetimer >= kPushFrom && scythetimer <= kPushUntil) s->set_hspeed(s->hspeed() - 3 * scythesidex);
  if (s && scythetimer >= kFadeFrom && scythetimer <= kFadeUntil) s->image_alpha -= 0.2;
  if (scythetimer == kThrowEnd) {
    if (s) r.destroy(s);
    thrown = eng::noone;
    scythesidex = -scythesidex;
    // One short of the throw, so the next step throws again from the other side: 46 steps from
    // throw to throw.
    scythetimer = kThrowAt - 1;
  }
}

void CenterScythe::fields(eng::FieldSink& f) const {
  Super::fields(f);
  boss::picture_fields(*this, f);
  f("centerx", centerx);
  f("centery", centery);
  f("radius", radius);
  f("dir", dir);
  f("mydir", mydir);
  f("dirspeed", dirspeed);
  f("sine", sine);
  f("sinespeed", sinespeed);
  f("insanity", insanity);
  f("un", un);
  f("rotspeed", rotspeed);
  f("chasecon", chasecon);
  f("king", king);
  f("type", type);
  f("scythetimer", scythetimer);
  f("scythesidex", scythesidex);
  f("noisebuffer", noisebuffer);
  f("rot_anchor", rot_anchor);
  f("rot_timer", rot_timer);
  f("length", length);
  f.handle("thrown", thrown);
}

}  // namespace boss
