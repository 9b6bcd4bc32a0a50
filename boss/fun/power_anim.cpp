/*
 * Holds what the powers share: finding the monster's place, shaking the view, striking and drawing
 * the slash. The animations count t themselves and call these at their moment of impact, with star
 * choosing the monster and caster and damage passed on to the battle. A star outside the position
 * lists gives an anchor coordinate of 0.
 */
#include "battle/base/requests.h"
#include "battle/combat/enemy_damage.h"
#include "battle/effects/basic_attack.h"
#include "battle/end_battle.h"
#include "boss/fun/power_anims.h"
#include "core/effects/shake.h"
#include "core/globals.h"
#include "engine/runtime.h"
#include "engine/sprite.h"

namespace boss {

void shake_screen(double strength) {
  core::Shake* s = eng::rt().create<core::Shake>(0, 0);
  if (strength > 0) s->shakex = s->shakey = strength;
}

double PowerAnim::anchor_x() const { return core::at_or(core::g().monsterx, star, 0); }
double PowerAnim::anchor_y() const { return core::at_or(core::g().monstery, star, 0); }

void PowerAnim::impact(bool noise) const {
  core::Global& gl = core::g();
  if (noise) battle::request_damagenoise();
  // The bounds test guards the array write; the reset comes before the damage call.
  if (star >= 0 && star < core::kMonsters) gl.hittarget[static_cast<size_t>(star)] = 0;
  battle::damage_enemy(caster, star, damage);
}

void PowerAnim::slash(const char* sprite) const {
  eng::rt().create<battle::BasicAttack>(anchor_x(), anchor_y())->sprite_index = eng::sprite_find(sprite);
}

void PowerAnim::slash(const char* sprite, double at_depth) const {
  auto* a = eng::rt().create<battle::BasicAttack>(anchor_x(), anchor_y());
  a->sprite_index = eng::sprite_find(sprite);
  a->depth = at_depth;
}

// Returns true after destroying the animation, so a caller can tell that it has ended.
bool PowerAnim::gone_with_battle() {
  if (!eng::rt().exists<battle::EndBattle>()) return false;
  eng::rt().destroy(this);
  return true;
}

void PowerAnim::fields(eng::FieldSink& f) const {
  battle::SpellAnim::fields(f);
  f("t", t);
}

}  // namespace boss
