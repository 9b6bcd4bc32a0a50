#pragma once
// The boss's attack generator: one per attack and per boss, made at the start of the bullet
// phase and removed only by the controller's end-of-phase sweep. `type` picks the row of the
// attack table (boss/attacks/attack_table.h) whose pattern it runs; the bullet record it holds
// goes on to everything it spawns.
#include "battle/base/families.h"
#include "boss/scythes/finale.h"

namespace boss {

class DBulletController : public battle::BulletGenParent {
  ENG_CLASS(DBulletController, battle::BulletGenParent)
 public:
  void on_step() override;
  void fields(eng::FieldSink& f) const override;

  double type = 1;
  double joker = 0;    // 1 once the boss has set this generator up
  double btimer = 99;  // frames since the last spawn; 99 so the first step spawns
  double side = 1;
  double damage = 100;
  double target = 0;
  double grazepoints = 1;
  double timepoints = 1;
  double inv = 60;
  double made = 0;
  double special = 0;
  boss::FinaleState finale;  // the finale's own state
};

}  // namespace boss
