#include "battle/setup.h"

#include "battle/families.h"
#include "battle/soul/soul_setup.h"
#include "engine/runtime.h"

void battle_setup() {
  eng::Runtime& r = eng::rt();
  r.register_class<battle::HeroParent>();
  r.register_class<battle::MonsterParent>();
  r.register_class<battle::BulletParent>();
  r.register_class<battle::BulletGenParent>();
  r.register_class<battle::BattleSolid>();
  battle::soul_setup();
}
