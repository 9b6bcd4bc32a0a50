// Whole fights played from the setup room on fixed seeds and stats files, each back in the
// setup room with the state its end leaves: a kill, a loss to the game-over screen and a
// give-up. The pacified fight is in long_fight_test.cpp.
#include <gtest/gtest.h>

#include <string>

#include "tests/fight/fight_bot.h"

namespace fight {
namespace {

bool owns(const Json& list, double id) {
  for (const Json& v : list.a)
    if (v.num() == id) return true;
  return false;
}

// What every fight's end leaves: the fight reset reloads the heroes' HP and the boss from the
// stats file and clears TP.
void reset_state(const Json& s, double hp1) {
  EXPECT_EQ(s["room"].str(), kSetupRoom);
  EXPECT_EQ(s["global"]["hp"][1].num(), hp1);
  EXPECT_EQ(s["global"]["tension"].num(), 0);
}

TEST(WholeFight, AKillByDamageEndsWithTheFarewellAndTheBlade) {
  Game g;
  // 40 HP of 3500 left: the heroes' first blows end the boss.
  g.write("config/zorbo_config.ini", boss_stats(40, 3500, 10, 5));
  Drive d(g, {"--seed", "11", "--room", kSetupRoom});
  FightBot bot(d, [](int, int) { return Choice{Command::fight}; });
  ASSERT_TRUE(bot.start_fight());
  ASSERT_TRUE(bot.run_until([&] { return bot.flag(241) == 6; }, 3000)) << d.room();
  EXPECT_EQ(d.room(), kBattleRoom) << "the boss falls in the battle room";
  EXPECT_TRUE(owns(d.global("weapon"), 7) == false) << "the blade comes with the farewell";
  ASSERT_TRUE(bot.run_until_room(kSetupRoom, 6000)) << d.room();
  Json s = d.state();
  reset_state(s, 90);
  EXPECT_EQ(s["global"]["flag"]["241"].num(), 6);
  EXPECT_TRUE(owns(s["global"]["weapon"], 7)) << "the reward for the kill";
  EXPECT_EQ(d.quit(), 0);
}

TEST(WholeFight, ALossGoesThroughTheGameOverScreenBackToTheSetupRoom) {
  Game g;
  // Heroes with 1 HP each: every hit downs one.
  g.write("config/zorbo_config.ini",
          "[Tarn_Stats]\ntarn_hp_=1\n[Wenda_Stats]\nwenda_hp_=1\n[Oberin_Stats]\noberin_hp_=1\n");
  Drive d(g, {"--seed", "12", "--room", kSetupRoom});
  FightBot bot(d, [](int, int) { return Choice{Command::fight}; });
  ASSERT_TRUE(bot.start_fight());
  ASSERT_TRUE(bot.run_until_room(kGameOverRoom, 8000)) << d.room();
  EXPECT_GT(d.global("monsterhp")[0].num(), 0) << "the boss still stands";
  ASSERT_TRUE(bot.run_until_room(kSetupRoom, 400)) << d.room();
  Json s = d.state();
  reset_state(s, 1);
  EXPECT_FALSE(s["global"]["flag"].has("241")) << "a loss leaves no end mark";
  EXPECT_FALSE(owns(s["global"]["armor"], 7));
  EXPECT_EQ(d.quit(), 0);
}

TEST(WholeFight, GivingUpWithBackspaceEndsInTheGameOverScreen) {
  Game g;
  Drive d(g, {"--seed", "13", "--room", kSetupRoom});
  FightBot bot(d, [](int, int) { return Choice{Command::defend}; });
  ASSERT_TRUE(bot.start_fight());
  // Into the first turn, then Backspace.
  ASSERT_TRUE(bot.run_until([&] { return bot.turns_begun() >= 1; }, 3000));
  d.tap("Backspace");
  ASSERT_TRUE(d.step_until([&] { return d.room() == kGameOverRoom; }, 10)) << d.room();
  ASSERT_TRUE(bot.run_until_room(kSetupRoom, 400)) << d.room();
  Json s = d.state();
  reset_state(s, 90);
  EXPECT_FALSE(s["global"]["flag"].has("241"));
  EXPECT_EQ(d.quit(), 0);
}

}  // namespace
}  // namespace fight
