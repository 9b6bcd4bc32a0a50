#pragma once
// The parents of the battle's object families. Queries by a parent cover every member, so the
// controller and the turn flow address all heroes, monsters, bullets or spawners at once.
#include "battle/heroes/hero_parent.h"  // HeroParent and its three heroes
#include "engine/instance.h"

namespace battle {

// Every monster. User event 12 fills the monster's slot; user event 10 means spared or
// defeated; user event 11 (the defeat notice) is answered by no class.
class MonsterParent : public eng::Instance {
  ENG_CLASS(MonsterParent, eng::Instance)
 public:
  void on_user(int n) override;
  void fields(eng::FieldSink& f) const override;

  double myself = 0;  // monster slot
  double attacked = 0, talked = 0;
  double acting = 0;  // the chosen act, 1-based; 0 none
  double flash = 0, becomeflash = 0, fsiner = 0;
};

// Every bullet, and everything an attack creates that the end-of-phase sweep must remove.
class BulletParent : public eng::Instance {
  ENG_CLASS(BulletParent, eng::Instance)
};

// The spawners of an attack.
class BulletGenParent : public eng::Instance {
  ENG_CLASS(BulletGenParent, eng::Instance)
};

// The walls of the bullet box.
class BattleSolid : public eng::Instance {
  ENG_CLASS(BattleSolid, eng::Instance)
};

}  // namespace battle
