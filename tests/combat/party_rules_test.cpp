// Healing, revival, TP, mercy and the choice of targets.
#include "battle/combat/party_rules.h"
#include "battle/combat/targeting.h"
#include "engine/system.h"
#include "tests/combat/fixture.h"

namespace {

TEST_F(Combat, HealIsCappedRaisesAFallenHeroToASixthAndCountsTheWholeRise) {
  struct Case {
    const char* name;
    double hp, amount, after, gained;
    bool stands;
  };
  // The hero's maximum is 90. -45 + 40 = -5 is left as it is, while -45 + 45 = 0 already counts as
  // up and is raised to 15, a gain of 60. HP above the maximum is neither cut nor raised: 95 stays
  // 95 and gains 0.
  const Case cases[] = {
      {"still down", -45, 40, -5, 40, false},
      {"gets up", -45, 50, 15, 60, true},  // 5 raised to ceil(90 / 6)
      {"gets up at exactly 0", -45, 45, 15, 60, true},
      {"gets up above a sixth", -45, 100, 55, 100, true},
      {"capped", 50, 100, 90, 40, true},
      {"above the maximum", 95, 10, 95, 0, true},
      {"at the maximum", 90, 10, 90, 0, true},
  };
  for (const Case& c : cases) {
    SetUp();
    core::Global& gl = core::g();
    if (c.hp <= 0) down(0, c.hp);
    else gl.hp[1] = c.hp;
    // heal takes a party slot, while hp is indexed by the hero in it: slot 0 holds hero 1.
    EXPECT_EQ(battle::heal(0, c.amount), c.gained) << c.name;
    EXPECT_EQ(gl.hp[1], c.after) << c.name;
    EXPECT_EQ(gl.charmove[0] == 1 && gl.charcantarget[0] == 1 && gl.chardead[0] == 0, c.stands) << c.name;
  }
}

TEST_F(Combat, HealAllHealsOnlyOccupiedSlots) {
  core::Global& gl = core::g();
  // Slot 1 is empty and hero 2 is in no slot, so hp[2] must stay 10 while heroes 1 and 3 rise to
  // 30.
  gl.char_ = {1, 0, 3};
  gl.hp = {0, 10, 10, 10};
  battle::healall(20);
  EXPECT_EQ(gl.hp[1], 30);
  EXPECT_EQ(gl.hp[2], 10);
  EXPECT_EQ(gl.hp[3], 30);
  EXPECT_EQ(battle::heal(1, 20), 0);  // an empty slot heals nobody
}

TEST_F(Combat, DeadAndReviveSetTheSlotsFlagsAndLeaveHpAlone) {
  core::Global& gl = core::g();
  gl.charaction[1] = 10;
  gl.charspecial[1] = 2;
  battle::dead(1);
  EXPECT_EQ(gl.charmove[1], 0);
  EXPECT_EQ(gl.charcantarget[1], 0);
  EXPECT_EQ(gl.chardead[1], 1);
  EXPECT_EQ(gl.charaction[1], 0);
  EXPECT_EQ(gl.charspecial[1], 0);
  battle::revive(1);
  EXPECT_EQ(gl.charmove[1], 1);
  EXPECT_EQ(gl.charcantarget[1], 1);
  EXPECT_EQ(gl.chardead[1], 0);
  EXPECT_EQ(gl.hp[2], 110);
  battle::dead(7);  // out of range: nothing
  battle::revive(-1);
}

TEST_F(Combat, TensionAndMercyStayInTheirRanges) {
  core::Global& gl = core::g();
  gl.tension = 230;
  battle::tensionheal(40);
  EXPECT_EQ(gl.tension, 250);
  gl.tension = 10;
  battle::tensionheal(2.5);
  EXPECT_EQ(gl.tension, 12.5);
  gl.mercymod[1] = 10;
  battle::mercyadd(1, -20);
  EXPECT_EQ(gl.mercymod[1], 0);
  battle::mercyadd(1, 150);
  EXPECT_EQ(gl.mercymod[1], 150);  // no upper cap
}

// Carries just the field that retarget writes. The start value -1 tells a written 0 from an
// untouched field.
struct Fighter {
  double cancelattack = -1;
};

TEST_F(Combat, RetargetMovesAFightOnToAMonsterStillInBattle) {
  struct Case {
    double from;
    core::Arr<double, 3> monsters;
    double to, cancelled;
  };
  // A target still in battle is kept, as in the last row. Otherwise the lowest slot with a monster
  // is taken: from 2 with {1, 1, 0} the fight moves to 0, not to the nearer 1. With no monster
  // left the target becomes 3 and the attack is cancelled.
  const Case cases[] = {
      {2, {1, 1, 0}, 0, 0}, {0, {0, 1, 1}, 1, 0}, {0, {0, 0, 1}, 2, 0}, {1, {0, 0, 1}, 2, 0},
      {2, {0, 1, 0}, 1, 0}, {2, {0, 0, 0}, 3, 1}, {0, {0, 0, 0}, 3, 1}, {1, {1, 1, 1}, 1, 0},
  };
  for (const Case& c : cases) {
    core::Global& gl = core::g();
    gl.monster = c.monsters;
    gl.chartarget[0] = c.from;
    Fighter f;
    battle::retarget(f, 0);
    EXPECT_EQ(gl.chartarget[0], c.to) << "from " << c.from;
    EXPECT_EQ(f.cancelattack, c.cancelled) << "from " << c.from;
  }
}

struct Aimer {
  double mytarget = -1, target = -1;
};

TEST_F(Combat, RandomTargetPicksOnlyTargetableHeroesAndMarksThem) {
  core::Global& gl = core::g();
  eng::random_set_seed(7);
  gl.charcantarget = {0, 1, 0};
  Aimer a;
  for (int i = 0; i < 20; ++i) {
    battle::randomtarget(a);
    ASSERT_EQ(a.mytarget, 1);
  }
  EXPECT_EQ(gl.targeted, (core::Arr<double, 3>{0, 1, 0}));
  gl.charcantarget = {0, 0, 0};
  // Marks from the draws above have to go first, or they would hide whether a call with no
  // candidate marks anyone.
  gl.targeted = {0, 0, 0};
  battle::randomtarget(a);
  EXPECT_EQ(a.mytarget, 3);
  EXPECT_EQ(gl.targeted, (core::Arr<double, 3>{0, 0, 0}));
}

TEST_F(Combat, RandomTargetReachesEveryTargetableHero) {
  core::Global& gl = core::g();
  eng::random_set_seed(11);
  gl.charcantarget = {1, 0, 1};
  int seen[3] = {0, 0, 0};
  Aimer a;
  for (int i = 0; i < 200; ++i) {
    battle::randomtarget(a);
    ++seen[static_cast<int>(a.mytarget)];
  }
  // 200 draws over two heroes average 100 each, so 60 leaves a wide margin for chance but still
  // catches a strongly lopsided choice.
  EXPECT_GT(seen[0], 60);
  EXPECT_EQ(seen[1], 0);
  EXPECT_GT(seen[2], 60);
}

TEST_F(Combat, TargetAllMarksTheTargetableAndAimsAtTheParty) {
  core::Global& gl = core::g();
  gl.charcantarget = {1, 0, 1};
  Aimer a;
  battle::targetall(a);
  // 3 lies past the hero slots 0 to 2 and means the whole party here. randomtarget gives the same
  // 3 when nobody can be targeted, so only the targeted marks tell the two apart.
  EXPECT_EQ(a.mytarget, 3);
  EXPECT_EQ(a.target, 3);
  EXPECT_EQ(gl.targeted, (core::Arr<double, 3>{1, 0, 1}));
}

}  // namespace
