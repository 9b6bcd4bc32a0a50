// The fight reset through the reset fixture (core/stats/reset_fixture.h), which leaves the
// state as a lost fight would and then calls resetgame.
#include "tests/e2e_core/core_e2e.h"
#include "tests/stats/stats_e2e.h"

namespace {

using core_e2e::expect_global;
using namespace stats_e2e;

// An edit between fights: other names, numbers, items and gear, and a stronger Oberin.
const char* kEdited =
    "[Tarn_Stats]\ntarn_name_=Kim\ntarn_hp_=80\ntarn_maxhp_=85\ntarn_attack_=9\ntarn_defence_=1\n"
    "[Wenda_Stats]\nwenda_name_=\xffLee&/\nwenda_hp_=100\nwenda_maxhp_=105\nwenda_attack_=12\nwenda_defence_=1\n"
    "[Oberin_Stats]\noberin_name_=Moe\noberin_hp_=60\noberin_maxhp_=65\noberin_attack_=50\noberin_defence_=1\n"
    "[Zorbo_Stats]\nzorbo_name_=Boss\nzorbo_hp_=4000\nzorbo_maxhp_=4100\nzorbo_attack_=12\nzorbo_defence_=6\n"
    "[Items]\nitem0_=3\nitem1_=4\nitem11_=0\n"
    "[Weapons]\nweapon0_=1\n[Armors]\narmor0_=3\n";

// Two files tell the reads apart: the boot reads Tarn's attack as 7, the reset as 9. Slots the
// edited file leaves out get defaults, so item becomes 3, 4, then 8 and so on, with slot 11
// emptied by its 0.
TEST(StatsReset, ReadsNumbersNamesAndItemsAgainAndKeepsTheRest) {
  Game game;
  game.write(kStatsPath, "[Tarn_Stats]\ntarn_attack_=7\n");
  game.write("config/zorbo_config.next.ini", kEdited);
  // The step stays 3, so the reset falls on frame 31 + 3 = 34 and the run lasts 38 frames.
  const Reset reset{.stats = 1};
  auto r = run_reset(game, reset);
  // An ASSERT, because a run that failed may have left no dumps, and state_at would then parse an
  // empty string.
  ASSERT_EQ(r.status, 0) << r.err;
  // run_reset dumps only the frames before, at and after the reset (33, 34 and 35 here), so
  // state_at can read no others.
  const Json before = game.state_at(reset_frame(reset) - 1);
  const Json s = game.state_at(reset_frame(reset));
  EXPECT_EQ(before["global"]["init_tarn_at"].num(), 7);
  EXPECT_EQ(s["room"].str(), "fx_reset");  // the reset frame still shows the room it leaves
  EXPECT_EQ(game.state_at(reset_frame(reset) + 1)["room"].str(), "room_DARKempty");
  EXPECT_TRUE(messages(s).empty());

  // The wanted values are JSON text. init_tarn_at is 77 here, neither the boot's 7 nor the edited
  // 9, which shows that the reset's read does not feed it. Oberin's attack of 50 would switch
  // idiot_baby_mode on at a start, yet it stays 0.
  const std::pair<const char*, const char*> values[] = {
      // Set anew.
      {"char", "[1, 2, 3]"},
      {"inv", "0"},
      {"tension", "0"},
      {"yellowed", "0"},
      {"interact", "1"},
      {"darkzone", "1"},
      {"charauto", "[0, 0, 0, 0]"},
      {"plot", "165"},
      {"facing", "1"},
      {"timer_mili", "0"},
      {"timer_seconds", "0"},
      {"timer_minutes", "0"},
      {"f_timer_frames", "0"},
      {"f_timer_seconds", "0"},
      {"f_timer_minutes", "0"},
      {"bestreached", "0"},
      {"you_killed_him", "0"},
      // From the edited file.
      {"charname", R"([" ", "Kim", "?Lee", "Moe"])"},
      {"hp", "[0, 80, 100, 60]"},
      {"maxhp", "[0, 85, 105, 65]"},
      {"at", "[10, 9, 12, 50]"},
      {"df", "[2, 1, 1, 1]"},
      {"zorbo_name", "\"Boss\""},
      {"zorbo_hp", "4000"},
      {"zorbo_maxhp", "4100"},
      {"zorbo_attack", "12"},
      {"zorbo_defence", "6"},
      {"item", "[3, 4, 8, 8, 8, 8, 6, 2, 15, 15, 15, 0, 0]"},
      // Kept: no gear is appended and no edit check runs at a reset.
      {"idiot_baby_mode", "0"},
      {"tarn_solo", "0"},
      {"init_tarn_at", "77"},
      {"flag", R"({"8": 1, "15": 1, "16": 1, "17": 1, "241": 6, "7243": 2})"},
      {"mag", "[0, 5, 6, 7]"},
      {"charweapon", "[0, 5, 6, 9]"},
      {"chararmor1", "[0, 1, 1, 1]"},
      {"chararmor2", "[0, 5, 4, 2]"},
      {"weapon", "[2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 999]"},
      {"armor", "[6, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 999]"},
  };
  for (const auto& [name, want] : values) expect_global(s, name, want);
  for (const char* kept : {"hard_mode", "chaos_mode", "speedrun_mode", "silly_mode", "zorbo_mod", "fast_mode",
                           "triple_zorbo", "dodiz_mode", "firstreached", "equipped_done", "mode_done", "first_time"})
    expect_global(s, kept, "1");
  // Spot checks of single cells, where the table above compares whole values.
  EXPECT_EQ(s["global"]["tempflag"][4].num(), 1);
  EXPECT_EQ(s["global"]["spell"][1][1].num(), 95);
}

TEST(StatsReset, SoloModeGivesTarnAttack34AndTheSoloParty) {
  Game game;
  // 50 differs from both the default 10 and the solo 34, so a 34 below can only mean that solo
  // mode overrides the file. The HP of 60 still comes from the file.
  game.write(kStatsPath, "[Tarn_Stats]\ntarn_attack_=50\ntarn_hp_=60\n");
  const Reset reset{.solo = 1};
  auto r = run_reset(game, reset);
  ASSERT_EQ(r.status, 0) << r.err;
  const Json s = game.state_at(reset_frame(reset));
  expect_global(s, "char", "[1, 0, 0]");
  expect_global(s, "at", "[10, 34, 14, 8]");
  expect_global(s, "hp", "[0, 60, 110, 70]");
  expect_global(s, "tarn_solo", "1");
}

TEST(StatsReset, MissingFileAtAResetIsReportedAndGivesTheDefaults) {
  Game game;
  // HP 91 is one above the default 90, enough to switch idiot_baby_mode on at start. Each value
  // here differs from its default, so one that outlived the reset would show.
  game.write(kStatsPath, "[Tarn_Stats]\ntarn_hp_=91\ntarn_name_=Kim\n[Items]\nitem0_=14\n");
  const Reset reset{.stats = 2};
  // 30 extra frames make the run end at frame 64, well past the reset at 34.
  auto r = run_reset(game, reset, 30);
  ASSERT_EQ(r.status, 0) << r.err;
  // The file was still there at start, so the message found next comes from the reset alone.
  EXPECT_TRUE(messages(game.state_at(reset_frame(reset) - 1)).empty());
  const Json s = game.state_at(reset_frame(reset));
  EXPECT_EQ(messages(s), std::vector<std::string>{kMissing});
  EXPECT_NE(r.err.find(kMissing + "\n"), std::string::npos) << r.err;
  expect_global(s, "hp", "[0, 90, 110, 70]");
  expect_global(s, "maxhp", "[0, 90, 110, 70]");
  expect_global(s, "at", "[10, 10, 14, 8]");
  expect_global(s, "df", "[2, 2, 2, 2]");
  expect_global(s, "charname", R"([" ", "塔恩", "温达", "奥贝林"])");
  expect_global(s, "zorbo_name", "\"佐博\"");
  expect_global(s, "zorbo_hp", "3500");
  expect_global(s, "item", "[1, 1, 8, 8, 8, 8, 6, 2, 15, 15, 15, 11, 0]");
  expect_global(s, "idiot_baby_mode", "1");  // switched on at start, and it stays
  // The report does not hold the game: it goes on in the setup room.
  EXPECT_EQ(r.state["room"].str(), "room_DARKempty");
  EXPECT_EQ(r.state["frame"].num(), reset_frame(reset) + 30);
}

// Nothing is written to the fresh folder, and stats = 0 leaves it that way, so both reads find no
// file.
TEST(StatsReset, MissingFileIsReportedAtStartAndAgainAtTheReset) {
  Game game;
  const Reset reset{};
  auto r = run_reset(game, reset);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(messages(game.state_at(reset_frame(reset) - 1)), std::vector<std::string>{kMissing});
  // The reset neither clears the list nor drops a repeat: the second report is added after the
  // first.
  EXPECT_EQ(messages(game.state_at(reset_frame(reset))), (std::vector<std::string>{kMissing, kMissing}));
}

}  // namespace
