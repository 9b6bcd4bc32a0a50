// The boss's turn script over whole defended turns: which attack each phase makes, the
// phase lengths, the waiting position at full HP and the flavour lines of the late script.
#include "tests/boss/autopilot.h"

namespace boss_test {
namespace {

TEST(TurnScript, AtThirtyFivePercentTheSixteenAttacksComeInOrderWithTheirLengths) {
  Game g;
  // Stops just after the finale is made (its 1500 frames are not played).
  const Played p = play(g, "dddddddddddddddd", 5400, sturdy_party() + "[Zorbo_Stats]\nzorbo_hp_=\"1225\"\n");
  ASSERT_GE(p.nums("jattack").size(), 16u);
  const std::vector<double> lengths = {240, 240, 240, 240, 240, 300, 240, 240, 240, 270, 240, 240, 240, 330, 240, 1500};
  for (size_t turn = 0; turn < 16; ++turn) {
    EXPECT_EQ(p.nums("jattack")[turn], static_cast<double>(turn)) << "turn " << turn;
    EXPECT_EQ(p.nums("length")[turn], lengths[turn]) << "turn " << turn;
  }
  // The waiting positions 4, 9 and 14 are passed at once: 35 % is below every threshold.
  const std::vector<double> jturns = {1, 2, 3, 4, 6, 7, 8, 9, 11, 12, 13, 14, 16, 17, 18, 19};
  const auto got_jturns = p.nums("jturn");
  EXPECT_EQ(std::vector<double>(got_jturns.begin(), got_jturns.begin() + 16), jturns);
  // Damage: the attack value 10 times the table's factor.
  const std::vector<double> damage = {50, 50, 40, 60, 50, 40, 50, 50, 50, 40, 50, 60, 50, 40, 40, 40};
  const auto got_damage = p.nums("damage");
  EXPECT_EQ(std::vector<double>(got_damage.begin(), got_damage.begin() + 16), damage);
  const auto flavour = p.texts("flavour");
  EXPECT_EQ(flavour[12], "*混沌炸弹已经为你准备完毕。");  // announces the bombs of attack 13
  EXPECT_EQ(flavour[14], "*某种可怕的事物正在逼近！");
  EXPECT_EQ(flavour[15], "*佐博开始竭尽全力！");
}

TEST(TurnScript, AtFullHpTheScriptWaitsAtFourPickingAmongTheFirstFourAttacks) {
  Game g;
  const Played p = play(g, "ddddddd", 2500);
  const auto attacks = p.nums("jattack");
  ASSERT_EQ(attacks.size(), 7u);
  for (size_t turn = 0; turn < 7; ++turn) {
    if (turn < 4) EXPECT_EQ(attacks[turn], static_cast<double>(turn));
    else EXPECT_TRUE(attacks[turn] >= 0 && attacks[turn] <= 3) << "turn " << turn << ": " << attacks[turn];
    EXPECT_EQ(p.nums("jturn")[turn], turn < 4 ? turn + 1.0 : 4.0);
  }
}

}  // namespace
}  // namespace boss_test
