// The fight in the other modes: the solo intro and the partners' revive, the skeleton's and
// the dog's lines and texts, and three bosses that end together.
#include "tests/boss/autopilot.h"

namespace boss_test {
namespace {

TEST(Modes, SoloCutsThePartnersDownThenRevivesThemAfterTheReward) {
  Game g;
  std::vector<long> dumps;
  for (long f = 300; f < 1200; f += 5) dumps.push_back(f);
  const Played p = play(g, "f", 1300, "[Zorbo_Stats]\nzorbo_hp_=\"1\"\n", "tarn_solo=1\n", dumps);
  EXPECT_EQ(p.state["room"].str(), "room_DARKempty");
  EXPECT_EQ(p.state["global"]["flag"]["241"].num(), 6);
  // The revived partners each get the full-HP label (never the miss label, which a popup of
  // no amount would show).
  int revived = 0;
  for (long f : dumps) {
    const Json s = g.state_at(f);
    const auto ev = all(s, "JokerBattleEvent");
    if (ev.empty() || field(ev[0], "con") != 203) continue;
    for (const Json& w : all(s, "DmgWriter")) {
      ++revived;
      EXPECT_EQ(field(w, "type"), 3);
      EXPECT_EQ(field(w, "specialmessage"), 3);
      EXPECT_NE(field(w, "damage"), 0) << "frame " << f;
    }
  }
  EXPECT_GE(revived, 2);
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
