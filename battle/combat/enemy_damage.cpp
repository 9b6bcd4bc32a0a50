/*
 * Takes HP from a monster, shows the number, and retires the monster once its HP is 0 or less.
 * damage_enemy then calls monsterdefeat, which frees the slot, banks the rewards in entry 3 and
 * settles the outcome mark. The last monster to leave also decides the outcome of the battle.
 */
#include "battle/combat/enemy_damage.h"

#include "battle/base/dmg_writer.h"
#include "battle/base/encounter_setup.h"
#include "battle/base/families.h"
#include "battle/combat/party_rules.h"
#include "core/flags.h"
#include "core/globals.h"
#include "engine/runtime.h"

namespace battle {
namespace {

// Each settled mark and the counter it adds to; other marks count nowhere.
struct Counter {
  double mark;
  int flag;
};
constexpr Counter kCounters[] = {{kKilled, core::flags::kKilledCount},
                                 {kSpared, core::flags::kSparedCount},
                                 {kPacified, core::flags::kPacifiedCount},
                                 {kAutoKilled, core::flags::kAutoKilledCount}};

// The battle's outcome once no monster is left, by precedence.
constexpr double kOutcomeOrder[] = {kKilled, kSpared, kPacified};

}  // namespace

eng::Id damage_enemy(double caster, double slot, double amount) {
  core::Global& gl = core::g();
  if (!core::slot(gl.monster, slot)) return eng::noone;
  const int s = static_cast<int>(slot);
  eng::Runtime& r = eng::rt();
  // Popups of repeated hits stack upwards: hittarget 0 puts the number at y + 20, 1 at y, 2 at y -
  // 20.
  DmgWriter* dw = r.create<DmgWriter>(gl.monsterx[s], gl.monstery[s] + 20 - 20 * gl.hittarget[s]);
  dw->type = hero_in(caster) - 1;
  dw->damage = amount;
  const eng::Id number = dw->id;
  gl.monsterhp[s] -= amount;
  MonsterParent* m = r.find_as<MonsterParent>(gl.monsterinstance[s]);
  if (m && amount > 0) {
    m->shakex = 9;
    m->state = 3;
    m->hurttimer = 30;
    m->hurtamt = amount;
  }
  gl.hittarget[s] += 1;
  if (m && amount == 0) {
    m->hurtamt = 0;
    // A hit of 0 starts the dodge only late in a hurt, so a hurttimer freshly set to 30 keeps
    // state 3.
    if (m->hurttimer <= 15 && m->candodge == 1) {
      m->dodgetimer = 0;
      m->state = 4;
    }
  }
  if (m && gl.monsterhp[s] <= 0) monsterdefeat(*m);
  return number;
}

void monsterdefeat(MonsterParent& self) {
  core::Global& gl = core::g();
  if (!core::slot(gl.monster, self.myself)) return;
  const int s = static_cast<int>(self.myself);
  // A slot already cleared stops here, so rewards and counters are added once.
  if (gl.monster[s] != 1) return;
  gl.monstergold[3] += gl.monstergold[s];
  gl.monsterexp[3] += gl.monsterexp[s];
  gl.monster[s] = 0;
  double& mark = gl.flag[core::flags::kSlotOutcome + s];
  // A mark set earlier, such as kPacified, stands; only an undecided one is settled by HP.
  if (mark == kUndecided) mark = gl.monsterhp[s] <= 0 ? kKilled : kSpared;
  for (const Counter& c : kCounters)
    if (mark == c.mark) gl.flag[c.flag] += 1;
  if (monsterpop() == 0) {
    // One killed monster among spared ones makes the outcome kKilled. If no slot holds a listed
    // mark, the flag keeps its value.
    for (double outcome : kOutcomeOrder) {
      bool any = false;
      for (int k = 0; k < core::kMonsters; ++k) any = any || gl.flag[core::flags::kSlotOutcome + k] == outcome;
      if (any) {
        gl.flag[core::flags::kBattleOutcome] = outcome;
        break;
      }
    }
  }
  self.on_user(monster_event::kDefeated);
}

}  // namespace battle
