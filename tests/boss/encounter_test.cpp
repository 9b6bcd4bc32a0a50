// The encounter from the setup room's Backspace: the full intro of the run's first fight, the
// hand-over to the battle and the turns of the boss.
#include <algorithm>
#include <map>

#include "tests/boss/boss_run.h"

namespace boss_test {
namespace {

TEST(Encounter, FirstFightWalksInGreetsAndHandsOverToTheBoss) {
  Game g(true);
  const long b = kBattleRoom;
  g.keys(to_battle_keys() + mash(b + 110, b + 1700));
  std::vector<std::string> args = {"--seed", "3", "--frames", std::to_string(b + 1700)};
  Game::add_state_at(args, {b, b + 82, b + 83, b + 103}, g);
  std::vector<long> later;
  for (long f = b + 700; f < b + 1700; f += 100) later.push_back(f);
  std::vector<long> stances;  // round the battle stances and the talk that follows them
  for (long f = b + 400; f < b + 700; f += 10) stances.push_back(f);
  for (const std::vector<long>* frames : {&later, &stances})
    for (long f : *frames) {
      args.push_back("--state-at");
      args.push_back(std::to_string(f) + ":" + g.path("state-" + std::to_string(f) + ".json"));
    }
  auto r = g.run(args);
  ASSERT_EQ(r.status, 0) << r.err;

  const Json first = g.state_at(b);
  ASSERT_EQ(first["room"].str(), "room_cc_joker");
  const Json ev = one(first, "JokerBattleEvent");
  EXPECT_EQ(field(ev, "con"), 2);
  EXPECT_EQ(field(ev, "quick"), 0);
  EXPECT_EQ(gl(first, "first_time"), 1);
  EXPECT_EQ(all(first, "ExitMessage").size(), 1u);
  EXPECT_EQ(all(first, "Marker").size(), 3u);  // the three heroes walking in

  EXPECT_EQ(field(one(g.state_at(b + 82), "JokerBattleEvent"), "con"), 2);
  EXPECT_EQ(field(one(g.state_at(b + 83), "JokerBattleEvent"), "con"), 4);
  const Json greet = g.state_at(b + 103);
  EXPECT_EQ(field(one(greet, "JokerBattleEvent"), "con"), 6);
  EXPECT_EQ(all(greet, "Dialoguer").size(), 1u);

  // Once drawn, each weapon stays raised on the stance's last pose while the intro talks on.
  std::map<std::string, double> held;
  int frames_held = 0;
  for (long f : stances) {
    const Json s = g.state_at(f);
    const Json here = one(s, "JokerBattleEvent");
    if (field(here, "con") < 17 || field(here, "con") >= 23) continue;
    ++frames_held;
    for (const char* prop : {"k", "s", "r"})
      for (const Json& m : all(s, "Marker"))
        if (m["id"].num() == here["fields"][prop].num()) {
          const double frame = m["image_index"].num();
          if (!held.count(prop)) held[prop] = frame;
          EXPECT_EQ(frame, held[prop]) << "prop " << prop << " at frame " << f;
        }
  }
  EXPECT_GE(frames_held, 3);
  EXPECT_EQ(held.size(), 3u);

  // Then the battle runs with the boss on its script, turn after turn (the party, mashing FIGHT,
  // may well lose later on).
  double turns = 0;
  bool con28 = false;
  for (long f : later) {
    const Json s = g.state_at(f);
    if (s["room"].str() != "room_cc_joker" || all(s, "Joker").empty()) continue;
    turns = std::max(turns, field(one(s, "Joker"), "turns"));
    con28 = con28 || field(one(s, "JokerBattleEvent"), "con") == 28;
    EXPECT_EQ(s["global"]["monstername"][0].str(), "佐博");
  }
  EXPECT_TRUE(con28);
  EXPECT_GE(turns, 2);
}

}  // namespace
}  // namespace boss_test
