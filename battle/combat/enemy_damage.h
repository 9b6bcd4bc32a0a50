#pragma once
// Damage to a monster, and a monster's leaving the battle with its outcome marks.
#include "engine/instance.h"

namespace battle {

class MonsterParent;

// Deals `amount` to the monster in `slot`, shown in the colour of the hero in party slot
// `caster` (the caller's `caster`). Returns the damage number, which spell callers keep in
// their `dm`.
eng::Id damage_enemy(double caster, double slot, double amount);

// The monster (slot = its `myself`) leaves the battle, once: its money and experience go to
// the battle's totals, its outcome mark is settled and counted, and once no monster is left
// `flag[50]` takes the battle's outcome. Then the monster gets the defeat notice (user event 11).
void monsterdefeat(MonsterParent& self);

// Outcome marks of a monster slot (flag 51 + slot).
constexpr double kUndecided = 0, kKilled = 1, kSpared = 2, kPacified = 3, kBossAlive = 4, kAutoKilled = 5;

}  // namespace battle
