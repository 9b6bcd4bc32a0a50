#include "boss/attacks/d_bullet_controller.h"

#include "boss/attacks/attack_geometry.h"
#include "boss/attacks/patterns.h"
#include "boss/scythes/finale.h"
#include "core/globals.h"
#include "engine/runtime.h"

void DBulletController::on_step() {
  btimer += 1;
  // The side spades are the one pattern that runs before the boss has finished the set-up.
  if (type == 25) boss::side_spades(*this);
  if (joker == 1) run_pattern();
}

void DBulletController::run_pattern() {
  if (type == 77) {
    finale_step(*this);
    return;
  }
  const boss::Pattern* p = boss::pattern_of(type);
  if (!p) return;  // an unknown type idles until the sweep
  const bool hard = boss::hard();
  const double wspeed = hard ? p->wspeed_hard : p->wspeed;
  if (wspeed > 0) boss::set_soul_speed(wspeed);
  const double every = hard ? p->every_hard : p->every;
  if (btimer < every) return;
  if (p->while_turntimer > 0 && core::g().turntimer < p->while_turntimer) return;
  if (p->once && (*p->once)(*this)) return;
  p->spawn(*this);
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
  if (type == 77) boss::finale_fields(finale, f);
}
