/*
 * Registers the battle's classes with the runtime, then its sounds, and then hands over to the
 * setup of the subsystems.
 */
#include "battle/setup.h"

#include "battle/attack_press.h"
#include "battle/base/dmg_writer.h"
#include "battle/base/families.h"
#include "battle/battle_back.h"
#include "battle/battle_controller.h"
#include "battle/combat/combat_setup.h"
#include "battle/encounter_basic.h"
#include "battle/end_battle.h"
#include "battle/heroes/hero_parent.h"
#include "battle/heroes/hero_sounds.h"
#include "battle/panel/panel_setup.h"
#include "battle/soul/soul_setup.h"
#include "battle/sounds.h"
#include "battle/spells/spells_setup.h"
#include "engine/runtime.h"

// TensionBar, OFlash, HealAnim, SpareAnim and BasicAttack are left out of this list because
// panel_setup(), called below, registers them.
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
  r.register_class<battle::HeroTarn>();
  r.register_class<battle::HeroWenda>();
  r.register_class<battle::HeroOberin>();
  r.register_class<battle::AttackPress>();
  r.register_class<battle::BurstBolt>();
  r.register_class<battle::DmgWriter>();
  battle::battle_sounds();
  battle::hero_sounds();
  battle::combat_setup();
  // Adds the snd_spare sound row as well as classes, so not every battle sound comes from the two
  // calls above.
  battle::panel_setup();
  battle::soul_setup();
  battle::spells_setup();
}
