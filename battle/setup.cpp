#include "battle/setup.h"

#include "battle/combat/combat_setup.h"
#include "battle/dmg_writer.h"
#include "battle/families.h"
#include "battle/heart.h"
#include "engine/runtime.h"

void battle_setup() {
  eng::Runtime& r = eng::rt();
  r.register_class<battle::HeroParent>();
  r.register_class<battle::MonsterParent>();
  r.register_class<battle::BulletParent>();
  r.register_class<battle::BulletGenParent>();
  r.register_class<battle::BattleSolid>();
  r.register_class<battle::DmgWriter>();
  r.register_class<battle::Heart>();
  battle::combat_setup();
}
