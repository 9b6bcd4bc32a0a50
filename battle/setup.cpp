#include "battle/setup.h"

#include "battle/battle_back.h"
#include "battle/battle_controller.h"
#include "battle/battle_fixtures.h"
#include "battle/combat/combat_setup.h"
#include "battle/dmg_writer.h"
#include "battle/encounter_basic.h"
#include "battle/end_battle.h"
#include "battle/families.h"
#include "battle/sounds.h"
#include "battle/soul/soul_setup.h"
#include "engine/runtime.h"

void battle_setup() {
  eng::Runtime& r = eng::rt();
  r.register_class<battle::HeroParent>();
  r.register_class<battle::MonsterParent>();
  r.register_class<battle::BulletParent>();
  r.register_class<battle::BulletGenParent>();
  r.register_class<battle::BattleSolid>();
  r.register_class<battle::EncounterBasic>();
  r.register_class<battle::BattleController>();
  r.register_class<battle::EndBattle>();
  r.register_class<battle::BattleBack>();
  r.register_class<battle::DmgWriter>();
  battle::battle_sounds();
  battle::add_battle_fixture_rooms();
  battle::combat_setup();
  battle::soul_setup();
}
