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
  double darkify = 0;  // darkened during the enemy phase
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
// The bullet record travels from maker to bullet (bullet_inherit).
class BulletParent : public eng::Instance {
  ENG_CLASS(BulletParent, eng::Instance)
 public:
  void fields(eng::FieldSink& f) const override;

  double damage = 0;       // strength of a hit before the hero's defence
  double target = 0;       // party slot 0-2, or 3 for the whole party
  double grazepoints = 0;  // TP of the first graze; a twentieth of it each later frame of contact
  double timepoints = 0;   // frames off the turn at the first graze; a twentieth later
  double grazed = 0;       // 1 once grazed (a bullet class may re-arm it)
  double grazetimer = 0;
  double active = 0;       // 1: hurts on contact now
  double inv = 0;          // a length makers hand on; read by no rule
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
