// Damage to monsters, their leaving the battle, and the outcome marks and counters.
#include <vector>

#include "battle/base/dmg_writer.h"
#include "battle/combat/enemy_damage.h"
#include "tests/combat/fixture.h"

namespace {

TEST_F(Combat, DamageEnemyShowsTheNumberInTheCastersColourAndHurtsTheMonster) {
  core::Global& gl = core::g();
  NoticedMonster* m = monster(0, 3500);
  gl.monsterx[0] = 500;
  gl.monstery[0] = 160;
  gl.hittarget[0] = 1;
  eng::Id id = battle::damage_enemy(1, 0, 120);
  auto* w = eng::rt().find_as<battle::DmgWriter>(id);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->x, 500);
  EXPECT_EQ(w->y, 160);   // 20 px higher per number already shown
  EXPECT_EQ(w->type, 1);  // Wenda's colour
  EXPECT_EQ(w->damage, 120);
  EXPECT_EQ(gl.monsterhp[0], 3380);
  EXPECT_EQ(gl.hittarget[0], 2);
  EXPECT_EQ(m->shakex, 9);
  EXPECT_EQ(m->state, 3);
  EXPECT_EQ(m->hurttimer, 30);
  EXPECT_EQ(m->hurtamt, 120);
  EXPECT_EQ(gl.monster[0], 1);
}

TEST_F(Combat, AMissLetsADodgingMonsterDodgeUnlessItWasJustHurt) {
  struct Case {
    double candodge, hurttimer, state;
  };
  // With candodge set, hurttimer 15 still lets the monster dodge into state 4 and 16 does not, so
  // the limit lies between them. Without candodge even a timer of 0 gives no dodge.
  for (const Case& c : {Case{1, 15, 4}, Case{1, 16, 0}, Case{0, 0, 0}}) {
    SetUp();
    NoticedMonster* m = monster(0, 100);
    m->candodge = c.candodge;
    m->hurttimer = c.hurttimer;
    m->hurtamt = 50;
    // Only a dodge restarts this timer, so a 7 that survives shows that none began.
    m->dodgetimer = 7;
    battle::damage_enemy(0, 0, 0);
    EXPECT_EQ(m->state, c.state) << c.candodge << " " << c.hurttimer;
    EXPECT_EQ(m->dodgetimer, c.state == 4 ? 0 : 7);
    // The miss overwrites the old 50 with its own 0 but leaves hurttimer at its old value.
    EXPECT_EQ(m->hurtamt, 0);
    EXPECT_EQ(m->hurttimer, c.hurttimer);
    EXPECT_EQ(core::g().monsterhp[0], 100);
  }
}

TEST_F(Combat, AKillingBlowDefeatsTheMonsterOnce) {
  core::Global& gl = core::g();
  NoticedMonster* m = monster(0, 50);
  gl.monstergold[0] = 12;
  gl.monsterexp[0] = 30;
  // 50 - 60 ends below 0, so this one call also takes the monster out of battle, marks it as
  // killed and adds its gold and experience to the totals at index 3.
  battle::damage_enemy(0, 0, 60);
  EXPECT_EQ(gl.monster[0], 0);
  EXPECT_EQ(gl.flag[51], 1);
  EXPECT_EQ(gl.flag[40], 1);
  EXPECT_EQ(gl.flag[50], 1);
  EXPECT_EQ(gl.monstergold[3], 12);
  EXPECT_EQ(gl.monsterexp[3], 30);
  EXPECT_EQ(m->notices, 1);
  battle::monsterdefeat(*m);  // already out of battle: nothing
  battle::damage_enemy(0, 0, 10);
  EXPECT_EQ(gl.flag[40], 1);
  EXPECT_EQ(gl.monstergold[3], 12);
  EXPECT_EQ(m->notices, 1);
}

TEST_F(Combat, TheOutcomeMarkDecidesTheCounterAndTheBattlesOutcome) {
  struct Case {
    const char* name;
    double mark_before, hp;
    // A counter_flag of -1 matches none of the flags 40 to 43, so the loop below then demands that
    // all four stay at 2.
    double mark, counter_flag, outcome;
  };
  const Case cases[] = {
      {"killed", 0, 0, 1, 40, 1},
      {"spared", 0, 10, 2, 41, 2},
      {"pacified first", 3, 10, 3, 42, 3},
      {"killed by the automatic hero", 5, -5, 5, 43, 0},
      {"the boss's own mark", 4, -5, 4, -1, 0},
  };
  for (const Case& c : cases) {
    SetUp();
    core::Global& gl = core::g();
    gl.flag[40] = gl.flag[41] = gl.flag[42] = gl.flag[43] = 2;  // counters grow across battles
    NoticedMonster* m = monster(0, c.hp);
    // HP settles the mark only while it is 0: 0 HP or less gives 1, more gives 2. A mark already
    // set wins over HP, as with mark 5 at -5 HP.
    gl.flag[51] = c.mark_before;
    battle::monsterdefeat(*m);
    EXPECT_EQ(gl.flag[51], c.mark) << c.name;
    for (int f = 40; f <= 43; ++f) EXPECT_EQ(gl.flag[f], f == c.counter_flag ? 3 : 2) << c.name << " flag " << f;
    EXPECT_EQ(gl.flag[50], c.outcome) << c.name;
  }
}

TEST_F(Combat, TheBattlesOutcomeWaitsForTheLastMonsterAndPrefersAKill) {
  core::Global& gl = core::g();
  NoticedMonster* a = monster(0, 10);
  // Flags 51 to 53 are the marks of slots 0 to 2. This monster, the only one at 0 HP, is defeated
  // last, and its mark 1 must still beat the 2 and 3 of the others.
  NoticedMonster* b = monster(1, 0);
  NoticedMonster* c = monster(2, 10);
  gl.flag[53] = 3;
  battle::monsterdefeat(*a);
  EXPECT_EQ(gl.flag[50], 0);
  battle::monsterdefeat(*c);
  EXPECT_EQ(gl.flag[50], 0);
  battle::monsterdefeat(*b);
  EXPECT_EQ(gl.flag[50], 1);
  EXPECT_EQ(gl.flag[51], 2);
  EXPECT_EQ(gl.flag[52], 1);
  EXPECT_EQ(gl.flag[53], 3);
}

}  // namespace
