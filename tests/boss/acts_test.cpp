// The first hero's acts on the boss, through the ACT menu: the check, the pirouette's outcomes
// by the boss's attack count and what they leave behind, the hypnosis that moves the script on,
// and Pacify on the tired boss.
#include "tests/boss/autopilot.h"

namespace boss_test {
namespace {

TEST(Acts, CheckThenPirouetteOutcomesFollowTheAttackCount) {
  Game g;
  // 1 check; 2 defend (TP); 3 pirouette after two attacks; 4 pirouette after three.
  const Played p = play(g, "cdppd", 1750);
  const auto texts = p.texts("acttext");
  ASSERT_GE(texts.size(), 5u);
  EXPECT_EQ(texts[0], "*佐博 &*没有击败这个敌人的策略。祝你好运！/%");
  EXPECT_EQ(texts[1], "*塔恩旋转身体^1！&*佐博又增加了一丝疲惫^1，然后…！/%");
  EXPECT_EQ(texts[2], "*这下惨了^1！&*下一次的攻击会变得更疼！/%");  // outcome 2
  EXPECT_EQ(texts[4], "*一片寂静^1！&*舞步保护着队伍！/%");          // outcome 3
  // Outcome 2's short invulnerability holds through the next talk; outcome 3 ends it there.
  const auto invc = p.nums("invc");
  ASSERT_GE(invc.size(), 4u);
  EXPECT_EQ(invc[2], 0.4);
  EXPECT_NE(invc[3], 0.4);
  // Outcome 3: the next attack (3, six times the attack value) at 0.7, then back to 1.
  EXPECT_DOUBLE_EQ(p.nums("damage")[3], 10 * 0.7 * 6);
  const Json boss = p.joker();
  EXPECT_EQ(field(boss, "pfactor"), 1);
  EXPECT_EQ(field(boss, "pirouettecounter"), 2);
  EXPECT_EQ(field(boss, "hypnosiscounter"), 1);
  EXPECT_EQ(field(boss, "pirouette"), 3);
}

TEST(Acts, TwoHypnosesMoveTheWaitingScriptOnAtFullHp) {
  Game g;
  // Two turns of defending pay for the first hypnosis, a third for the second.
  const Played p = play(g, "ddhdh", 2000);
  const auto attacks = p.nums("jattack");
  ASSERT_GE(attacks.size(), 5u);
  EXPECT_EQ(attacks[4], 4);  // the carousel, not one of the first four
  EXPECT_EQ(p.nums("jturn")[4], 6);
  const auto texts = p.texts("acttext");
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_NE(texts[0].find("&*佐博的下一次攻击变弱了！&*佐博变得更疲惫了！/%"), std::string::npos) << texts[0];
  // The hypnosis weakens the next attack only: AT x 0.7 x 6 for attack 3, then attack 4 at 0.7.
  EXPECT_DOUBLE_EQ(p.nums("damage")[2], 10 * 0.7 * 4);  // attack 2, the heart bombs
  EXPECT_EQ(p.nums("damage")[3], 60);
  EXPECT_EQ(p.nums("monsterat")[4], 10);  // at 10 the attack value is not lowered
  EXPECT_EQ(field(p.joker(), "hypnosiscounter"), 2);
}

TEST(Acts, PacifyOnTheTiredBossSparesItAndTheTiredFarewellFollows) {
  Game g;
  const Played p = play(g, "dm", 1600, sturdy_party(), "tired=1\n");
  EXPECT_EQ(p.state["room"].str(), "room_DARKempty");
  EXPECT_EQ(p.state["global"]["flag"]["241"].num(), 7);
  bool tail = false;
  for (double a : p.state["global"]["armor"].nums()) tail = tail || a == 7;
  EXPECT_TRUE(tail) << "the tail among the armors";
}

}  // namespace
}  // namespace boss_test
