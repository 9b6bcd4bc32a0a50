// A long fight: the boss brought low at once runs its script to the finale and past it, the
// party defends turn after turn until the boss is worn out, then Oberin pacifies it. Under the
// sanitizer build no report may come and the number of live instances may not grow from turn
// to turn. ZORBO_LONG_FIGHT_TURNS=N keeps defending for N turns past the script's end before
// the pacify (default: until the boss is tired, about 26 turns).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/fight/fight_bot.h"

namespace fight {
namespace {

constexpr double kPacify = 3;
constexpr int kPacifier = 2;  // Oberin's party slot

int extra_turns() {
  const char* v = std::getenv("ZORBO_LONG_FIGHT_TURNS");
  return v ? std::atoi(v) : 0;
}

TEST(LongFight, PastTheFinaleTheTiredBossIsPacified) {
  Game g;
  // The boss at 100 of 3500 HP jumps to the end of its script at its first line, and hits
  // softly; the heroes cannot be worn down.
  g.write("config/zorbo_config.ini",
          boss_stats(100, 3500, 1, 5) +
              "[Tarn_Stats]\ntarn_hp_=99999\ntarn_maxhp_=99999\n[Wenda_Stats]\nwenda_hp_=99999\n"
              "wenda_maxhp_=99999\n[Oberin_Stats]\noberin_hp_=99999\noberin_maxhp_=99999\n");
  Drive d(g, {"--seed", "21", "--room", kSetupRoom});
  bool pacify = false;
  FightBot bot(d, [&](int slot, int) {
    return pacify && slot == kPacifier ? Choice{Command::magic, kPacify} : Choice{Command::defend};
  });
  ASSERT_TRUE(bot.start_fight());

  // Turn by turn: the script position, the tiredness and the live instances at its start.
  std::vector<size_t> counts;
  bool finale = false;
  int past_end = 0;
  int last_turn = 0;
  const int wanted = extra_turns();
  while (true) {
    ASSERT_TRUE(bot.run_until([&] { return bot.turns_begun() > last_turn || d.room() != kBattleRoom; }, 3000))
        << "turn " << last_turn << " never ended";
    if (d.room() != kBattleRoom || pacify) break;
    last_turn = bot.turns_begun();
    Json s = d.state();
    counts.push_back(s["instances"].a.size());
    for (const Json& i : s["instances"].a)
      if (i["class"].str() == "DBulletController") ADD_FAILURE() << "a generator outlived its phase";
    std::vector<Json> boss = testsupport::instances_of(s, "Joker");
    ASSERT_EQ(boss.size(), 1u);
    const double jturn = boss[0]["fields"]["jturn"].num();
    if (jturn >= 19) {
      finale = true;
      ++past_end;
    }
    const bool tired = s["global"]["monsterstatus"][0].num() == 1;
    if (tired && past_end >= wanted) pacify = true;
  }
  EXPECT_TRUE(finale) << "the script reached its end";
  EXPECT_GE(past_end, 20);
  // Instances at the start of a turn: the same few, however long the fight lasts.
  ASSERT_GE(counts.size(), 10u);
  const size_t settled = counts[5];
  for (size_t k = 5; k < counts.size(); ++k) EXPECT_LE(counts[k], settled + 8) << "turn " << k + 1;

  ASSERT_TRUE(bot.run_until_room(kSetupRoom, 8000)) << d.room();
  Json s = d.state();
  EXPECT_EQ(s["global"]["flag"]["241"].num(), 7) << "a fight that ends alive";
  bool tail = false;
  for (const Json& a : s["global"]["armor"].a) tail = tail || a.num() == 7;
  EXPECT_TRUE(tail) << "the reward for sparing the boss";
  EXPECT_EQ(d.quit(), 0);
}

}  // namespace
}  // namespace fight
