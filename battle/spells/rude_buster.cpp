/*
 * Plays the axe spell from throw to burst. The cast hides the Wenda actors, throws one bolt and
 * copies its whole load into it, so damage worked out beforehand travels along and is dealt by the
 * bolt. The bolt's first step aims, later steps steer and lay a trail, and the arrival adds the
 * bonuses, calls damage_enemy and sends eight copies flying apart. From then on explode keeps the
 * hidden bolt alive for 17 more steps to wind those copies down.
 */
#include "battle/spells/rude_buster.h"

#include <algorithm>
#include <cmath>

#include "battle/base/families.h"
#include "battle/combat/enemy_damage.h"
#include "battle/effects/oflash.h"
#include "battle/heroes/hero_parent.h"
#include "battle/spells/spell_sounds.h"
#include "core/effects/afterimage.h"
#include "core/globals.h"
#include "core/input_slots.h"
#include "core/sound.h"
#include "engine/mathx.h"
#include "engine/runtime.h"
#include "engine/sprite.h"

namespace battle {
namespace {

constexpr double kBoss = 20;  // monstertype of the boss: it shows its own hit reaction
constexpr double kRed = 255;
constexpr double kGoodTiming = 2;
constexpr double kCastScale = 2, kBoltScale = 2, kRedScale = 2.5;
constexpr double kStartSpeed = 24, kSpeedUp = 1.5, kTurnShare = 0.25, kSwerve = 20, kArrival = 40;
constexpr double kBurstSpeed = 25, kBurstCopies = 8;
constexpr double kTrailYScale = 1.8, kTrailFrame = 4;

// The bonus by how many frames before the arrival the press came.
constexpr double kBonus[] = {30, 28, 22, 20, 13, 11, 10};

// Every Wenda actor is hidden or shown; the cast takes the first one's depth.
void show_wenda(bool shown) {
  eng::rt().with<HeroWenda>([shown](HeroWenda& w) { w.visible = shown; });
}

}  // namespace

void RudeBusterLoad::load_fields(eng::FieldSink& f) const {
  f("damage", damage);
  f("star", star);
  f("caster", caster);
  f.handle("target", target);
  f("red", red);
}

void RudeBusterAnim::on_create() {
  sprite_index = eng::sprite_find("spr_rudebuster_cast");
  image_speed = 0;
  image_xscale = image_yscale = kCastScale;
  if (const HeroWenda* w = eng::rt().first<HeroWenda>()) depth = w->depth;
  show_wenda(false);
}

void RudeBusterAnim::on_step() {
  eng::Runtime& r = eng::rt();
  image_index = std::floor(t / 2);
  // A target that is gone by step 10 means no bolt and so no damage, while the cast still plays to
  // its end.
  if (t == kThrowAt && r.find(target)) {
    core::snd_play(kSndRudeBusterCast);
    auto* bolt = r.create<RudeBusterBolt>(x + 40, y + 30);
    // The load arrives only after create returns, so aim, not on_create, picks the red sprite.
    static_cast<RudeBusterLoad&>(*bolt) = *this;
  }
  if (t == kEndAt) {
    // The counterpart of the hiding in on_create: a cast removed before this step would not show
    // the actors again.
    show_wenda(true);
    r.destroy(this);
  }
  t += 1;
}

void RudeBusterAnim::fields(eng::FieldSink& f) const {
  load_fields(f);
  f("t", t);
}

double RudeBusterBolt::timing_bonus(double k) {
  // Written as !(k >= 0) so that NaN is turned away too, before the cast to an index. k = 1 gives
  // 28; k = 7 is past the table and gives 0.
  if (!(k >= 0) || k >= static_cast<double>(std::size(kBonus))) return 0;
  return kBonus[static_cast<size_t>(k)];
}

void RudeBusterBolt::on_create() {
  sprite_index = eng::sprite_find("spr_rudebuster_beam");
  image_speed = 0.5;
  image_alpha = 0;
  image_xscale = image_yscale = kBoltScale;
  depth = -5;
}

void RudeBusterBolt::on_step() {
  image_alpha = std::min(image_alpha + 0.25, 1.0);
  if (explode == 1) {
    fade_copies();
    t += 1;
    if (t > kEndAfter) eng::rt().destroy(this);
    return;
  }
  if (t == 0) aim();
  else fly();
}

void RudeBusterBolt::aim() {
  const core::Global& gl = core::g();
  // The goal is read once, so the bolt flies to where the monster stood at its first step.
  cx = core::at_or(gl.monsterx, star, x);
  cy = core::at_or(gl.monstery, star, y);
  if (red == 1) {
    sprite_index = eng::sprite_find("spr_rudebuster_beam_red");
    image_xscale = image_yscale = kRedScale;
  }
  // Clockwise on screen is toward smaller angles.
  set_direction(eng::point_direction(x, y, cx, cy) - kSwerve);
  set_speed(kStartSpeed);
  friction = -kSpeedUp;
  image_angle = direction();
  t = 1;
}

void RudeBusterBolt::fly() {
  bolt_timer += 1;
  // Only the first press counts: one made 7 or more frames before the arrival earns nothing and
  // uses up the chance.
  if (chosen_bolt == 0 && bolt_timer >= kFirstPress && core::button1_p()) chosen_bolt = bolt_timer;
  const double want = eng::point_direction(x, y, cx, cy);
  // Closes a quarter of the remaining angle each step: 20 degrees off course turns by 5.
  set_direction(direction() + eng::angle_difference(want, direction()) * kTurnShare);
  image_angle = direction();

  fade_copies();
  core::Afterimage* copy = core::afterimage_spawn(*this);
  copy->image_yscale = kTrailYScale;
  copy->image_index = kTrailFrame;
  copy->image_speed = 0.5;
  copy->image_alpha = image_alpha - 0.2;
  trail.push_back(copy->id);

  if (eng::point_distance(x, y, cx, cy) <= kArrival) arrive();
}

void RudeBusterBolt::arrive() {
  core::Global& gl = core::g();
  eng::Runtime& r = eng::rt();
  final_bolt = bolt_timer;
  // Hidden, not destroyed: its steps still have to shrink the trail and slow the burst.
  visible = false;
  explode = 1;
  t = 1;
  if (chosen_bolt > 0) {
    // A press on flight frame 9 with the arrival on 10 gives k = 1, so a red bolt carrying 100
    // ends at 100 + 28 + 90 = 218.
    const double k = final_bolt - chosen_bolt;
    damage += timing_bonus(k);
    if (k <= kGoodTiming) core::snd_play(kSndRudeBusterGood);
  }
  if (red == 1) damage += kRedBonus;
  if (double* h = core::slot(gl.hittarget, star)) *h = 0;
  damage_enemy(caster, star, damage);
  if (gl.monstertype[0] != kBoss)
    if (eng::Instance* who = r.find(target)) {
      OFlash* f = oflash_spawn(*who);
      if (red == 1) f->flashcolor = kRed;
    }
  core::snd_play(kSndRudeBusterHit);
  set_speed(0);
  friction = 0;
  for (int i = 0; i < kBurstCopies; ++i) {
    core::Afterimage* b = core::afterimage_spawn(*this);
    b->x = cx;
    b->y = cy;
    b->image_speed = 0.5;
    b->depth = depth - 10;
    b->set_speed(kBurstSpeed);
    // The angles repeat after four copies, so each diagonal gets two; fade_copies slows the first
    // four harder (0.75 against 0.8), which draws the pairs apart.
    b->set_direction(45 + 90 * i);
    b->image_angle = 45 + 90 * i;
    burst.push_back(b->id);
  }
}

void RudeBusterBolt::fade_copies() {
  eng::Runtime& r = eng::rt();
  // The trail narrows; after the arrival it also fades and shrinks faster.
  for (eng::Id copy : trail)
    if (eng::Instance* c = r.find(copy)) {
      c->image_yscale -= 0.1;
      if (explode == 1) {
        c->image_alpha -= 0.07;
        c->image_yscale *= 0.9;
      }
      if (c->image_yscale <= 0.1) r.destroy(c);
    }
  if (explode != 1 || t < 1) return;
  for (size_t i = 0; i < burst.size(); ++i)
    if (eng::Instance* b = r.find(burst[i])) {
      b->set_speed(b->speed() * (i < 4 ? 0.75 : 0.8));
      b->image_xscale *= 0.8;
    }
}

void RudeBusterBolt::fields(eng::FieldSink& f) const {
  load_fields(f);
  f("bolt_timer", bolt_timer);
  f("chosen_bolt", chosen_bolt);
  f("final_bolt", final_bolt);
  f("explode", explode);
  f("t", t);
  f("cx", cx);
  f("cy", cy);
}

}  // namespace battle
