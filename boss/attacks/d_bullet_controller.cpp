/*
 * Paces one attack: each step it looks up the row of its `type` and either hands the step to the
 * pattern's own pacing or spawns when enough frames have passed. An own-paced pattern gets no
 * reset of `btimer` here and must do it itself.
 */
#include "boss/attacks/d_bullet_controller.h"

#include "boss/attacks/attack_geometry.h"
#include "boss/attacks/attack_table.h"
#include "core/globals.h"
#include "engine/runtime.h"

namespace boss {

void DBulletController::on_step() {
  btimer += 1;
  const boss::Attack* a = boss::attack_of_type(type);
  if (!a) return;  // an unknown type idles until the sweep
  const boss::Pattern& p = a->pattern;
  if (joker != 1 && !p.before_set_up) return;
  if (p.own_pace) {
    p.own_pace(*this);
    return;
  }
  const bool hard = boss::hard();
  const double wspeed = hard ? p.wspeed_hard : p.wspeed;
  // Set before the spawn tests, so the soul's speed holds on steps that spawn nothing.
  if (wspeed > 0) boss::set_soul_speed(wspeed);
  const double every = hard ? p.every_hard : p.every;
  if (btimer < every) return;
  if (p.while_turntimer > 0 && core::g().turntimer < p.while_turntimer) return;
  if (p.once && p.once(*this)) return;
  p.spawn(*this);
  // Reset only after a spawn.
  btimer = 0;
}

void DBulletController::fields(eng::FieldSink& f) const {
  f("type", type);
  f("joker", joker);
  f("btimer", btimer);
  f("side", side);
  f("damage", damage);
  f("target", target);
  f("grazepoints", grazepoints);
  f("timepoints", timepoints);
  f("inv", inv);
  f("made", made);
  f("special", special);
  if (const boss::Attack* a = boss::attack_of_type(type); a && a->pattern.fields) a->pattern.fields(*this, f);
}

}  // namespace boss
