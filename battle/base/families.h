#pragma once
// The parents of the battle's object families. Queries by a parent cover every member, so the
// controller, the turn flow and the combat rules address all heroes, monsters, bullets or
// spawners at once. The heroes' parent, HeroParent, lives with the hero actors (battle/heroes/).
#include "engine/instance.h"

namespace battle {

// The user events a monster is sent, by what each asks of it.
namespace monster_event {
constexpr int kMakeAttack = 5;  // make this turn's attack (the boss's turn script sends it)
constexpr int kEnd = 10;        // spared or defeated: leave the battle
constexpr int kDefeated = 11;   // the defeat notice; answered by no class
constexpr int kSetup = 12;      // placed by the battle: fill the monster's slot
}  // namespace monster_event

// Every monster.
class MonsterParent : public eng::Instance {
  ENG_CLASS(MonsterParent, eng::Instance)
 public:
  void on_user(int n) override;
  void fields(eng::FieldSink& f) const override;

  double myself = 0;  // monster slot
  double attacked = 0, talked = 0;
  double acting = 0;  // the chosen act, 1-based; 0 none
  double flash = 0, becomeflash = 0, fsiner = 0;
  // The hit reaction that a blow writes.
  double shakex = 0;
  double state = 0;  // 3 hurt, 4 dodging
  double hurttimer = 0, hurtamt = 0;
  double candodge = 0, dodgetimer = 0;
};

// Every bullet, and everything an attack creates that the end-of-phase sweep must remove.
// The bullet record travels from maker to bullet.
class BulletParent : public eng::Instance {
  ENG_CLASS(BulletParent, eng::Instance)
 public:
  void fields(eng::FieldSink& f) const override;

  double damage = 0;
  double target = 0;  // party slot 0-2, or 3 for the whole party
  double grazepoints = 0, timepoints = 0, grazed = 0, grazetimer = 0;
  double active = 0;  // 1: hurts on contact now
  double inv = 0;
  double mytarget = 0;  // the hero a hit moves to when its target is down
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
