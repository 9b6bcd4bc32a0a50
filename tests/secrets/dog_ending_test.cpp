// The dog-mode kill: the sad dog's stages, the vapour it breaks into, and the closing room.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <tuple>

#include "tests/support/fixture_run.h"
#include "tests/support/picture.h"

using testsupport::Game;
using testsupport::instances_of;
using testsupport::run_room;

namespace {

testsupport::Json sad_dog(const testsupport::Json& s) {
  auto v = instances_of(s, "WyndogSad");
  return v.empty() ? testsupport::Json() : v.front();
}

}  // namespace

TEST(DogEnding, TheKillInDogModeLeadsToTheClosingRoom) {
  // The boss of 1 HP falls to the first blow; with seed 1 and a confirm every 6 frames the
  // sad dog stands in frame 216, and the room changes 130 frames later.
  Game g;
  g.write("fx_boss.ini", "[boss]\ndodiz_mode=1\nfirst_time=1\n");
  g.write("config/zorbo_config.ini", "[Zorbo_Stats]\nzorbo_hp_=\"1\"\n");
  std::string keys;
  for (long f = 132; f < 400; f += 6) keys += std::to_string(f) + " tap Z\n";
  auto d = run_room(g, "fixture_boss_fight", keys, {215, 216, 346, 347});
  EXPECT_TRUE(sad_dog(d[215]).is_null());
  const auto dog = sad_dog(d[216]);
  ASSERT_FALSE(dog.is_null()) << "the kill makes the sad dog";
  EXPECT_EQ(dog["fields"]["con"].num(), 0);
  EXPECT_EQ(d[216]["global"]["you_killed_him"].num(), 1);
  for (const auto& body : instances_of(d[216], "JokerBody")) EXPECT_FALSE(body["visible"].b);
  EXPECT_EQ(d[346]["room"].str(), "fixture_boss_fight");
  EXPECT_EQ(d[347]["room"].str(), "room_test");
}

TEST(DogEnding, TremblesWhimpersDissolvesAndLeavesForTheClosingRoom130FramesOn) {
  // The sad dog is made as the room starts (between frames 31 and 32).
  Game g;
  auto d = run_room(g, "fixture_dog_ending", "", {32, 120, 121, 150, 151, 161, 162, 300});
  const auto first = sad_dog(d[32]);
  EXPECT_NEAR(first["x"].num(), 492, 15) << "8 left of the boss, trembling";
  EXPECT_EQ(first["y"].num(), 180);
  EXPECT_EQ(first["fields"]["con"].num(), 0);
  EXPECT_FALSE(instances_of(d[32], "ShakeObj").empty()) << "it trembles";
  EXPECT_EQ(sad_dog(d[120])["fields"]["con"].num(), 0);
  EXPECT_EQ(sad_dog(d[121])["fields"]["con"].num(), 2) << "the whimper after 90 frames";
  EXPECT_EQ(sad_dog(d[150])["fields"]["con"].num(), 2);
  EXPECT_TRUE(instances_of(d[150], "VaporPixel").empty());
  const auto gone = sad_dog(d[151]);
  EXPECT_EQ(gone["fields"]["con"].num(), 4) << "the dissolve 30 frames later";
  EXPECT_FALSE(gone["visible"].b);
  EXPECT_TRUE(instances_of(d[151], "Vaporiser").empty()) << "the vaporiser lasts one frame";
  EXPECT_GT(instances_of(d[151], "VaporPixel").size(), 300u);
  EXPECT_EQ(d[161]["room"].str(), "fixture_dog_ending");
  EXPECT_EQ(d[162]["room"].str(), "room_test") << "10 frames after the dissolve";
  EXPECT_TRUE(instances_of(d[162], "VaporPixel").empty());
  EXPECT_EQ(instances_of(d[162], "DogEndingScreen").size(), 1u);
  EXPECT_EQ(d[300]["room"].str(), "room_test") << "the closing room leads nowhere";
}

TEST(DogEnding, TheClosingRoomSaysHowToLeave) {
  Game g;
  g.fixture("fixture_to_room_test");
  auto r = g.run({"--seed", "1", "--frames", "140", "--shot", "140:" + g.path("end.png")});
  ASSERT_EQ(r.status, 0) << r.err;
  testsupport::Picture p;
  ASSERT_TRUE(p.load(g.path("end.png")));
  EXPECT_GT(p.lit(200, 410, 440, 440), 40) << "the line on leaving";
  EXPECT_GT(p.lit(200, 240, 420, 360), 2000) << "the sleeping dog";
  // Escape held for 30 frames still ends the run from here.
  Game q;
  q.fixture("fixture_to_room_test");
  q.keys("50 down Escape\n");
  auto e = q.run({"--seed", "1", "--frames", "200"});
  ASSERT_EQ(e.status, 0) << e.err;
  EXPECT_LT(e.state["frame"].num(), 100);
}

namespace {

// The specks the vaporiser must leave for the fixture picture (6 x 5, origin (1, 2), placed
// at (100, 100)): where, with which delay, in which tint.
std::set<std::tuple<double, double, double, double>> expected_specks(int scale) {
  const int step = scale == 2 ? 1 : 2, w = 6 * scale, h = 5 * scale, ox = scale, oy = 2 * scale;
  const double x0 = 100 - ox, y0 = 100 - oy;
  const double red = 200 + 40 * 256 + 10 * 65536, corner = 10 + 20 * 256 + 30 * 65536;
  std::set<std::tuple<double, double, double, double>> out;
  int d = 0;
  for (int j = 0; j < h; j += step, ++d)
    for (int i = 0; i < w; i += step) {
      const int c = i, r = j;  // the picture drawn at scale 1 from the surface's corner
      if (c < 0 || r < 0 || c >= 6 || r >= 5) continue;
      if ((c == 2 && r == 0) || (c == 5 && r == 4)) continue;  // half transparent, clear
      out.insert({x0 + i * scale, y0 + j * scale, std::floor(d / 2.0), c == 0 && r == 0 ? corner : red});
    }
  return out;
}

}  // namespace

TEST(Vaporiser, LeavesOneSpeckPerOpaquePixelOnItsLattice) {
  struct Case {
    const char* room;
    int scale;
    size_t count;
  };
  for (Case c : {Case{"fixture_vapour_scale2", 2, 28}, Case{"fixture_vapour_scale1", 1, 8}}) {
    Game g;
    auto d = run_room(g, c.room, "", {32});
    std::set<std::tuple<double, double, double, double>> got;
    for (const auto& v : instances_of(d[32], "VaporPixel"))
      got.insert({v["x"].num(), v["y"].num(), v["fields"]["delay"].num(), v["fields"]["image_blend"].num()});
    const auto want = expected_specks(c.scale);
    EXPECT_EQ(want.size(), c.count) << c.room;
    EXPECT_EQ(got, want) << c.room;
    EXPECT_TRUE(instances_of(d[32], "Vaporiser").empty()) << c.room;
  }
}

TEST(Vaporiser, PairsOfRowsRiseTogetherAndEachSpeckLivesItsAnimation) {
  // At scale 2 the picture's rows lie on lattice rows 0 to 4: delays 0, 0, 1, 1, 2.
  Game g;
  auto d = run_room(g, "fixture_vapour_scale2", "", {32, 33, 34, 35, 36, 40, 48, 49, 50, 51, 52});
  std::map<double, double> delay_of;  // id -> delay at creation
  for (const auto& v : instances_of(d[32], "VaporPixel")) delay_of[v["id"].num()] = v["fields"]["delay"].num();
  for (long f : {33L, 34L, 35L, 36L})
    for (const auto& v : instances_of(d[f], "VaporPixel")) {
      const double k = delay_of.at(v["id"].num());
      EXPECT_EQ(v["fields"]["rising"].num(), f >= 33 + k ? 1 : 0) << "delay " << k << " frame " << f;
    }
  std::map<double, double> start_y;
  for (const auto& v : instances_of(d[32], "VaporPixel")) start_y[v["id"].num()] = v["y"].num();
  for (const auto& v : instances_of(d[40], "VaporPixel"))
    EXPECT_LT(v["y"].num(), start_y.at(v["id"].num())) << "they drift upward";
  // A speck rises at frame 33 + delay and plays its 16 frames from there, one a step; it is
  // gone in the frame its animation passes the last one.
  for (long f : {48L, 49L, 50L, 51L, 52L}) {
    std::multiset<double> left;
    for (const auto& v : instances_of(d[f], "VaporPixel")) left.insert(delay_of.at(v["id"].num()));
    for (double k : {0.0, 1.0, 2.0}) EXPECT_EQ(left.count(k) > 0, f < 33 + k + 15) << "delay " << k << " frame " << f;
  }
}
