/*
 * Turns a bullet's hit into lost HP. damage_hero settles who takes it, gets the loss from
 * hit_damage, notifies the actor, the popups and the soul, and calls gameover when nobody stands.
 * The shared gate is inv: a hit counts only while it is below 0, and each landed hit sets it anew.
 * damage_all repeats damage_hero per standing slot, so it has to reopen that gate every time.
 */
#include "battle/combat/hero_damage.h"

#include <algorithm>
#include <cmath>

#include "battle/base/dmg_writer.h"
#include "battle/base/families.h"
#include "battle/combat/gameover.h"
#include "battle/combat/party_rules.h"
#include "battle/combat/targeting.h"
#include "battle/heroes/hero_parent.h"
#include "battle/soul/heart.h"
#include "core/effects/shake.h"
#include "core/globals.h"
#include "engine/mathx.h"
#include "engine/runtime.h"

namespace battle {
namespace {

constexpr double kDefending = 10;   // `charaction` of a hero that defends
constexpr double kHurtNumber = -1;  // popup types
constexpr double kDownNumber = 4;
constexpr double kInvFrames = 40;  // per unit of `invc`

}  // namespace

double hit_damage(double damage, double defence, bool defending) {
  // Damage 30 against defence 2 gives 24, or 16 when defending; the floor of 1 keeps strong
  // defence from healing.
  double d = std::ceil(damage - 3 * defence);
  if (defending) d = std::ceil(2 * d / 3);
  return std::max(d, 1.0);
}

void damage_hero(BulletParent& self) {
  core::Global& gl = core::g();
  if (!(gl.inv < 0)) return;
  eng::Runtime& r = eng::rt();
  if (!core::slot(gl.char_, self.target)) return;
  // An empty slot or a downed hero passes the hit to a random targetable slot, and the bullet's
  // target changes with it.
  if (int h = hero_in(self.target); !h || gl.hp[h] <= 0) {
    randomtarget(self);
    self.target = self.mytarget;
    // 3: no hero may be targeted, so no one takes the hit.
    if (!core::slot(gl.char_, self.target)) return;
    if (HeroParent* a = r.find_as<HeroParent>(gl.charinstance[static_cast<int>(self.target)])) {
      a->image_blend = 0xFFFFFF;
      a->darkify = 0;
    }
  }
  const int slot = static_cast<int>(self.target);
  const int h = hero_in(slot);
  const double d = hit_damage(self.damage, gl.battledf[slot], gl.charaction[slot] == kDefending);
  if (!r.exists<core::Shake>()) r.create<core::Shake>(0, 0);
  HeroParent* actor = r.find_as<HeroParent>(gl.charinstance[slot]);
  if (actor) {
    actor->hurt = 1;
    actor->hurttimer = 0;
  }
  // Runs before this hit's own popup is made, so only numbers already past their first delay step
  // are told to go.
  r.with<DmgWriter>([](DmgWriter& w) {
    if (w.delaytimer >= 1) w.killactive = 1;
  });
  r.with<Heart>([](Heart& heart) { heart.dmgnoise = 1; });
  bool down = true;
  if (h && gl.hp[h] <= 0) {
    gl.hp[h] -= eng::round_half(d / 4);
  } else if (h) {
    gl.hp[h] -= d;
    if (gl.hp[h] <= 0) {
      // The overshoot is dropped: a hero of 90 maximum HP falls to -45 whether the blow left -1 or
      // -60.
      gl.hp[h] = eng::round_half(-gl.maxhp[h] / 2);
      dead(slot);
    } else {
      down = false;
    }
  }
  if (actor) {
    DmgWriter* w = r.create<DmgWriter>(actor->x, actor->y + actor->myheight - 24);
    w->type = down ? kDownNumber : kHurtNumber;
    w->damage = d;
  }
  gl.inv = gl.invc * kInvFrames;
  if (!party_standing()) gameover();
}

void damage_all(BulletParent& self) {
  core::Global& gl = core::g();
  if (!(gl.inv < 0)) return;
  const double damage = self.damage, target = self.target;
  for (int s = 0; s < core::kParty; ++s) {
    // The previous hero's hit has just set inv, which would make damage_hero ignore this one.
    gl.inv = -1;
    self.damage = damage;
    self.target = s;
    if (int h = hero_in(s); h && gl.hp[h] > 0) damage_hero(self);
  }
  gl.inv = gl.invc * kInvFrames;
  self.target = target;
}

}  // namespace battle
