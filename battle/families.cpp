/*
 * Makes user event 10 destroy the monster that receives it, and lists the fields monsters share
 * for a FieldSink.
 */
#include "battle/families.h"

#include "engine/runtime.h"

namespace battle {

void MonsterParent::on_user(int n) {
  if (n == 10) eng::rt().destroy(this);
}

void MonsterParent::fields(eng::FieldSink& f) const {
  f("myself", myself);
  f("attacked", attacked);
  f("talked", talked);
  f("acting", acting);
  f("flash", flash);
  f("becomeflash", becomeflash);
  f("fsiner", fsiner);
}

}  // namespace battle
