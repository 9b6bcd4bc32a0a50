// The fight in the other modes: the solo intro and the partners' revive, the skeleton's and
// the dog's lines and texts, and three bosses that end together.
#include "battle/base/dmg_writer.h"
#include "tests/boss/autopilot.h"

namespace boss_test {
namespace {

TEST(Modes, SoloCutsThePartnersDownThenRevivesThemAfterTheReward) {
  Game g;
  const Played p = play(g, "f", 1300, "[Zorbo_Stats]\nzorbo_hp_=\"1\"\n", "tarn_solo=1\n", {720});
  EXPECT_EQ(p.state["room"].str(), "room_DARKempty");
  EXPECT_EQ(p.state["global"]["flag"]["241"].num(), 6);
  // Both partners get up showing the full-HP label, not a miss.
  const std::vector<Json> labels = all(g.state_at(720), "DmgWriter");
  ASSERT_EQ(labels.size(), 2u);
  for (const Json& w : labels) {
    const Json& f = w["fields"];
    EXPECT_EQ(battle::DmgWriter::shown(f["damage"].num(), f["type"].num(), f["specialmessage"].num()),
              battle::DmgWriter::kFullHp);
  }
}

TEST(Modes, SkeletonAndDogSpeakTheirOwnLines) {
  struct Case {
    const char* ini;
    const char* check;
    const char* first_line;
    const char* name;
  };
  for (const Case& c :
       {Case{"zorbo_mod=1\n", "*古斯克 &*没有击败这个敌人的策略。祝你好运！/%", "混沌，混沌，&&有本事就&来抓我啊！",
             "GUSK"},
        Case{"dodiz_mode=1\n", "*维恩 &*没有击败这个敌人的策略。祝你好运！/%", "嗨！ 我是&维恩·卡洛！", "WYN CALLOW"},
        Case{"tarn_solo=1\nzorbo_mod=1\n", "", "", "GUSK"}}) {
    Game g;
    const bool solo = std::string(c.ini).find("solo") != std::string::npos;
    // Solo: the script's solo line at position 2 in skeleton mode.
    const Played p = play(g, solo ? "ddd" : "c", solo ? 1500 : 700, sturdy_party(), c.ini);
    EXPECT_EQ(p.state["global"]["zorbo_name"].str(), c.name) << c.ini;
    const auto lines = p.texts("line");
    ASSERT_FALSE(lines.empty()) << c.ini;
    if (solo) {
      ASSERT_GE(lines.size(), 3u);
      EXPECT_EQ(lines[2], "这就是我对&你这罪人&的一片心意！");
      continue;
    }
    EXPECT_EQ(p.texts("acttext")[0], c.check) << c.ini;
    EXPECT_EQ(lines[0], c.first_line) << c.ini;
  }
}

TEST(Modes, KillingOneOfThreeBossesEndsAllThree) {
  Game g;
  const Played p = play(g, "f", 420, "[Zorbo_Stats]\nzorbo_hp_=\"1\"\n", "triple_zorbo=1\n");
  EXPECT_TRUE(all(p.state, "Joker").empty());
  EXPECT_EQ(all(p.state, "JokerBody").size(), 3u);  // left for the farewell
  EXPECT_EQ(p.state["global"]["flag"]["241"].num(), 6);
}

}  // namespace
}  // namespace boss_test
