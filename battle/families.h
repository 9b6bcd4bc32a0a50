#pragma once
// The parents of the battle's object families. Queries by a parent cover every member, so the
// controller and the turn flow address all heroes, monsters, bullets or spawners at once.
#include "engine/instance.h"

namespace battle {

// A hero's battle actor. The controller sets these at creation and at a victory.
class HeroParent : public eng::Instance {
  ENG_CLASS(HeroParent, eng::Instance)
 public:
  void fields(eng::FieldSink& f) const override;

  double myself = 0;  // party slot
  double char_ = 0;   // hero id ("char")
  double state = 0;   // 7: victory pose
  double hurt = 0, hurttimer = 0;
  double tu = 0;      // popup numbers already shown over this hero this turn
};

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
