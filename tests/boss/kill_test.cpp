// A kill from the first blow: the farewell, the reward (the second one says "again") and the
// way back to the setup room with the knife among the weapons.
#include "tests/boss/boss_run.h"

namespace boss_test {
namespace {

constexpr long kFirst = 32;  // the fixture battle room's first frame
constexpr long kLast = kFirst + 1500;

struct Seen {
  std::string farewell, reward;
  Json end;
};

// Confirm every 6 frames: each hero FIGHTs, the bar is pressed, the texts are read on.
Seen kill_from_first_blow(Game& g) {
  g.fixture("fixture_boss_fight");
  g.keys(mash(kFirst + 100, kLast, 6));
  std::vector<std::string> args = {"--seed", "4", "--frames", std::to_string(kLast)};
  std::vector<long> at;
  for (long f = kFirst + 100; f < kLast; f += 5) at.push_back(f);
  for (long f : at) {
    args.push_back("--state-at");
    args.push_back(std::to_string(f) + ":" + g.path("state-" + std::to_string(f) + ".json"));
  }
  auto r = g.run(args);
  EXPECT_EQ(r.status, 0) << r.err;
  Seen seen;
  seen.end = r.state;
  for (long f : at) {
    const Json s = g.state_at(f);
    auto ev = all(s, "JokerBattleEvent");
    if (ev.empty()) continue;
    const double con = field(ev[0], "con");
    if (con == 31 && seen.farewell.empty()) seen.farewell = s["global"]["msg"][0].str();
    if (con == 34 && seen.reward.empty()) seen.reward = s["global"]["msg"][0].str();
  }
  return seen;
}

bool carries(const Json& state, double weapon) {
  for (double w : state["global"]["weapon"].nums())
    if (w == weapon) return true;
  return false;
}

TEST(Kill, TheFarewellThenTheKnifeAndBackToTheSetupRoom) {
  Game g;
  g.write("config/zorbo_config.ini", "[Zorbo_Stats]\nzorbo_hp_=\"1\"\n");
  const Seen seen = kill_from_first_blow(g);
  EXPECT_EQ(seen.farewell, "*呵呵呵……哈哈哈哈^1！&*真是太好玩了！/");
  EXPECT_EQ(seen.reward, "*(恶魔飞刀被放进了你的【武器】。)/%");
  EXPECT_EQ(seen.end["room"].str(), "room_DARKempty");
  EXPECT_EQ(seen.end["global"]["flag"]["241"].num(), 6);
  EXPECT_TRUE(carries(seen.end, 7));
}

TEST(Kill, AKnifeAlreadyCarriedIsGivenAgainWithItsOwnLine) {
  Game g;
  g.write("config/zorbo_config.ini", "[Zorbo_Stats]\nzorbo_hp_=\"1\"\n[Weapons]\nweapon2_=\"7\"\n");
  const Seen seen = kill_from_first_blow(g);
  EXPECT_EQ(seen.reward, "*(恶魔飞刀被放进了你的【武器】。^2)&*(再一次…)/%");
  EXPECT_EQ(seen.end["room"].str(), "room_DARKempty");
}

}  // namespace
}  // namespace boss_test

namespace boss_test {
namespace {

// The first frame a dump shows the event at `con` with a dialogue box open, -1 when none.
long first_frame_at(Game& g, const std::vector<long>& at, double con) {
  for (long f : at) {
    const Json s = g.state_at(f);
    auto ev = all(s, "JokerBattleEvent");
    if (!ev.empty() && field(ev[0], "con") == con && !all(s, "Dialoguer").empty()) return f;
  }
  return -1;
}

TEST(GiveUp, BackspaceDuringTheFarewellLosesTheRewardAndTheGameOverLeadsBack) {
  Game g;
  g.fixture("fixture_boss_fight");
  g.write("config/zorbo_config.ini", "[Zorbo_Stats]\nzorbo_hp_=\"1\"\n");
  const std::string keys = mash(kFirst + 100, kFirst + 900, 6);
  g.keys(keys);
  std::vector<long> at;
  std::vector<std::string> args = {"--seed", "4", "--frames", std::to_string(kFirst + 700)};
  for (long f = kFirst + 200; f < kFirst + 700; f += 5) {
    at.push_back(f);
    args.push_back("--state-at");
    args.push_back(std::to_string(f) + ":" + g.path("state-" + std::to_string(f) + ".json"));
  }
  ASSERT_EQ(g.run(args).status, 0);
  const long farewell = first_frame_at(g, at, 31);
  ASSERT_GT(farewell, 0) << "the farewell never opened";

  // The same run, given up in the middle of the farewell.
  g.keys(keys + std::to_string(farewell + 2) + " tap Backspace\n");
  std::vector<std::string> again = {"--seed", "4", "--frames", std::to_string(farewell + 200)};
  Game::add_state_at(again, {farewell + 2, farewell + 3, farewell + 150}, g);
  auto r = g.run(again);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(g.state_at(farewell + 2)["room"].str(), "fixture_boss_fight");
  const Json lost = g.state_at(farewell + 3);
  EXPECT_EQ(lost["room"].str(), "room_gameover");
  EXPECT_EQ(lost["global"]["flag"]["241"].num(), 6);  // the kill stays a kill
  EXPECT_FALSE(carries(lost, 7));
  EXPECT_EQ(g.state_at(farewell + 150)["room"].str(), "room_gameover");
  EXPECT_EQ(r.state["room"].str(), "room_DARKempty");  // the game-over screen's restart
  EXPECT_FALSE(carries(r.state, 7));
}

TEST(GiveUp, BackspaceWaitsOutTheRoomsFirstThirtyFrames) {
  Game g;
  g.fixture("fixture_boss_fight");
  g.keys(std::to_string(kFirst + 29) + " tap Backspace\n" + std::to_string(kFirst + 40) + " tap Backspace\n");
  std::vector<std::string> args = {"--seed", "4", "--frames", std::to_string(kFirst + 41)};
  Game::add_state_at(args, {kFirst + 39, kFirst + 40}, g);
  ASSERT_EQ(g.run(args).status, 0);
  EXPECT_EQ(g.state_at(kFirst + 39)["room"].str(), "fixture_boss_fight");
  EXPECT_EQ(g.state_at(kFirst + 40)["room"].str(), "fixture_boss_fight");  // the dump before the change
  EXPECT_EQ(g.json("state.json")["room"].str(), "room_gameover");
}

}  // namespace
}  // namespace boss_test
