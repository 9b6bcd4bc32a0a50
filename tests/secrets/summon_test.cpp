// The dog that the hidden key sequence summons, and its puffs.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "tests/support/fixture_run.h"

using testsupport::Game;
using testsupport::instances_of;
using testsupport::Json;

namespace {

std::string taps(std::initializer_list<std::pair<long, const char*>> keys) {
  std::string k;
  for (const auto& [f, key] : keys) k += std::to_string(f) + " tap " + key + "\n";
  return k;
}

}  // namespace

TEST(WyndogSummon, TheSequenceWithin60FramesOfEachKeySummonsOneDogEachTime) {
  // The closing room is quiet; it opens at frame 33.
  struct Case {
    std::string keys;
    size_t dogs;
  };
  const Case cases[] = {
      {taps({{40, "Q"}, {42, "U"}, {44, "A"}, {46, "V"}}), 1},
      {taps({{40, "Q"}, {99, "U"}, {158, "A"}, {217, "V"}}), 1},
      {taps({{40, "Q"}, {42, "U"}, {44, "A"}, {105, "V"}}), 0},  // the last key came too late
      {taps({{40, "Q"}, {42, "U"}, {44, "A"}, {46, "V"}, {50, "Q"}, {52, "U"}, {54, "A"}, {56, "V"}}), 2},
  };
  for (const Case& c : cases) {
    Game g;
    auto d = testsupport::run_room(g, "fixture_to_room_test", c.keys, {220});
    EXPECT_EQ(instances_of(d[220], "WyndogSummon").size(), c.dogs) << c.keys;
  }
}

TEST(WyndogSummon, AppearsInThePuffsAndFadesAfterItsLife) {
  // The last key at frame 46 makes the dog in that frame's step.
  Game g;
  auto d = testsupport::run_room(g, "fixture_to_room_test", taps({{40, "Q"}, {42, "U"}, {44, "A"}, {46, "V"}}), {46});
  const auto dogs = instances_of(d[46], "WyndogSummon");
  ASSERT_EQ(dogs.size(), 1u);
  const Json dog = dogs[0], f = dog["fields"];
  EXPECT_GE(dog["x"].num(), 0);
  EXPECT_LE(dog["x"].num(), 640);
  EXPECT_GE(dog["y"].num(), 0);
  EXPECT_LE(dog["y"].num(), 480);
  EXPECT_EQ(dog["sprite"].str() == "spr_cat", f["cat_chance"].num() == 10);
  EXPECT_GE(f["life_max"].num(), 150);
  EXPECT_LE(f["life_max"].num(), 900);
  EXPECT_GE(f["poof_amount"].num(), 5);
  EXPECT_LE(f["poof_amount"].num(), 15);
  const auto puffs = instances_of(d[46], "WyndogPoof");
  EXPECT_EQ(static_cast<double>(puffs.size()), f["poof_amount"].num());
  for (const auto& p : puffs) {
    EXPECT_EQ(p["depth"].num(), dog["depth"].num() - 5) << "in front of the dog";
    // Made where the dog stands, each has moved once at its own speed of 2 to 6.
    const double moved = std::hypot(p["x"].num() - dog["x"].num(), p["y"].num() - dog["y"].num());
    EXPECT_GE(moved, 2 - 1e-9);
    EXPECT_LE(moved, 6);
  }
  // It lives life_max frames, then fades over 20.
  const long life = static_cast<long>(f["life_max"].num());
  Game h;
  auto e = testsupport::run_room(h, "fixture_to_room_test", taps({{40, "Q"}, {42, "U"}, {44, "A"}, {46, "V"}}),
                                 {46 + life, 46 + life + 19, 46 + life + 20});
  EXPECT_EQ(instances_of(e[46 + life], "WyndogSummon")[0]["fields"]["life_timer"].num(), life);
  EXPECT_EQ(instances_of(e[46 + life + 19], "WyndogSummon").size(), 1u);
  EXPECT_TRUE(instances_of(e[46 + life + 20], "WyndogSummon").empty());
}

TEST(WyndogPoof, EachPuffLivesItsDelayThenFadesOut) {
  // Made in frame 46's step, a puff first steps in frame 47: its timer runs out, then it loses
  // poof_fade a frame until nothing is left.
  std::vector<long> frames;
  for (long f = 46; f <= 110; ++f) frames.push_back(f);
  Game g;
  auto d = testsupport::run_room(g, "fixture_to_room_test", taps({{40, "Q"}, {42, "U"}, {44, "A"}, {46, "V"}}), frames);
  std::map<double, long> last_seen;
  for (long f : frames)
    for (const auto& p : instances_of(d[f], "WyndogPoof")) last_seen[p["id"].num()] = f;
  const auto puffs = instances_of(d[46], "WyndogPoof");
  ASSERT_FALSE(puffs.empty());
  for (const auto& p : puffs) {
    const Json f = p["fields"];
    EXPECT_GE(f["poof_fade"].num(), 0.02);
    EXPECT_LT(f["poof_fade"].num(), 0.075);
    EXPECT_GE(std::fabs(f["rotation_speed"].num()), 5);
    const long lives =
        static_cast<long>(f["poof_timer"].num()) + static_cast<long>(std::ceil(1 / f["poof_fade"].num() - 1e-9));
    EXPECT_EQ(last_seen[p["id"].num()], 46 + lives - 1)
        << "timer " << f["poof_timer"].num() << " fade " << f["poof_fade"].num();
  }
}
