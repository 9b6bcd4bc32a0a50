#include "boss/attacks/d_bullet_controller.h"

#include "boss/scythes/finale.h"

void DBulletController::on_step() {
  btimer += 1;
  // The side spades are the one pattern that runs before the boss has finished the set-up.
  if (type == 25) {
  }
  if (joker == 1) run_pattern();
}

void DBulletController::run_pattern() {
  switch (static_cast<int>(type)) {
    case 77:
      finale_step(*this);
      break;
    default:
      break;  // an unknown type idles until the sweep
  }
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
