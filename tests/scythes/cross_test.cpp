// The turning cross of scythes: its geometry, its harmless fade-in, the king's throws, and
// the hard-mode cross, end to end in the scythe test rooms.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tests/support/fixture_run.h"
#include "tests/support/harness.h"

namespace {

using testsupport::Dumps;
using testsupport::Game;
using testsupport::Json;
using testsupport::run_room;

constexpr long F0 = testsupport::kFixtureFirstFrame;

std::vector<Json> all(const Json& s, const std::string& cls) { return testsupport::instances_of(s, cls); }
double field(const Json& i, const std::string& name) { return i["fields"][name].num(); }
double wrap(double d) { return std::fmod(std::fmod(d, 360) + 360, 360); }

Json king_of(const std::vector<Json>& arms) {
  for (const Json& a : arms)
    if (field(a, "king") == 1) return a;
  ADD_FAILURE() << "no king";
  return {};
}

// The arms' directions relative to the king's, sorted.
std::vector<double> spread(const std::vector<Json>& arms) {
  const double k = field(king_of(arms), "dir");
  std::vector<double> out;
  for (const Json& a : arms) out.push_back(std::round(wrap(field(a, "dir") - k)));
  std::sort(out.begin(), out.end());
  return out;
}

struct CrossCase {
  const char* room;
  std::vector<double> spread;
  double scale;
};

TEST(ScytheCross, ArmsStandEvenlyRoundTheBoxCentreAndFadeInHarmless) {
  const CrossCase cases[] = {
      {"fixture_scythe_cross", {0, 90, 180, 270}, 1},
      {"fixture_scythe_cross_hard", {0, 60, 120, 180, 240, 300}, 0.8},
  };
  for (const CrossCase& c : cases) {
    SCOPED_TRACE(c.room);
    Game g;
    Dumps d = run_room(g, c.room, "", {F0, F0 + 23, F0 + 24, F0 + 30});
    std::vector<Json> arms = all(d[F0], "CenterScythe");
    ASSERT_EQ(arms.size(), c.spread.size());
    EXPECT_EQ(spread(arms), c.spread);
    const Json king = king_of(arms);
    EXPECT_GE(field(king, "mydir"), 0);
    EXPECT_LT(field(king, "mydir"), 70);
    EXPECT_EQ(std::fabs(field(king, "dirspeed")), 1.5);
    for (const Json& a : arms) {
      // Every arm shares the king's turn and swing, and stands 150 px out along its line.
      EXPECT_EQ(field(a, "mydir"), field(king, "mydir"));
      EXPECT_EQ(field(a, "dirspeed"), field(king, "dirspeed"));
      EXPECT_EQ(field(a, "centerx"), 320);
      EXPECT_EQ(field(a, "centery"), 170);
      const double rad = (field(a, "dir") + 180) * M_PI / 180;
      EXPECT_NEAR(a["x"].num(), 320 + 150 * std::cos(rad), 1e-6);
      EXPECT_NEAR(a["y"].num(), 170 - 150 * std::sin(rad), 1e-6);
      EXPECT_EQ(a["fields"]["active"].num(), 0);
      EXPECT_NEAR(field(a, "image_alpha"), 0.04, 1e-9);
      EXPECT_EQ(field(a, "image_xscale"), c.scale);
      // The generator's record replaced the arms' own.
      EXPECT_EQ(field(a, "target"), 3);
      EXPECT_EQ(field(a, "grazepoints"), 3);
    }
    // Still fading after 24 steps, harmful and moving from the 25th.
    for (const Json& a : all(d[F0 + 23], "CenterScythe")) EXPECT_EQ(field(a, "active"), 0);
    for (const Json& a : all(d[F0 + 24], "CenterScythe")) {
      EXPECT_EQ(field(a, "active"), 1);
      EXPECT_EQ(field(a, "chasecon"), 2);
    }
    for (const Json& a : all(d[F0 + 30], "CenterScythe"))
      EXPECT_EQ(std::fabs(field(a, "rotspeed")), 7) << "spin grows by one a frame once it moves";
  }
}

TEST(ScytheCross, OnlyTheThrowingAttackSlowsTheSwingAndHoldsTheTurnSteady) {
  Game g1, g2;
  Dumps plain = run_room(g1, "fixture_scythe_cross", "", {F0 + 200});
  Dumps throws = run_room(g2, "fixture_scythe_cross_throws", "", {F0 + 200});
  Json p = king_of(all(plain[F0 + 200], "CenterScythe"));
  Json t = king_of(all(throws[F0 + 200], "CenterScythe"));
  EXPECT_EQ(field(p, "sinespeed"), 1.4);
  EXPECT_EQ(field(p, "insanity"), 1);
  EXPECT_EQ(field(p, "type"), 0);
  EXPECT_NEAR(std::fabs(field(p, "dirspeed")), 3, 0.011) << "the turn speeds up to 3";
  EXPECT_EQ(field(t, "sinespeed"), 1.3);
  EXPECT_EQ(field(t, "insanity"), 0);
  EXPECT_EQ(field(t, "type"), 1);
  EXPECT_EQ(std::fabs(field(t, "dirspeed")), 1.5);
}

TEST(ScytheCross, TheSoulOnAnArmIsSafeWhileItFadesAndHitOnceItIsHarmful) {
  Game g;
  Dumps d = run_room(g, "fixture_scythe_cross_soul", "", {F0, F0 + 23, F0 + 24});
  const std::vector<double> hp0 = d[F0]["global"]["hp"].nums();
  EXPECT_EQ(d[F0 + 23]["global"]["hp"].nums(), hp0);
  EXPECT_EQ(all(d[F0 + 23], "CenterScythe").size(), 4u);
  EXPECT_GT(d[F0 + 23]["global"]["tension"].num(), 0) << "a harmless arm still grazes";
  // The king lit up on the soul: the whole party is hit and the king is gone.
  EXPECT_EQ(all(d[F0 + 24], "CenterScythe").size(), 3u);
  const std::vector<double> hp1 = d[F0 + 24]["global"]["hp"].nums();
  for (int h = 1; h <= 3; ++h) EXPECT_LT(hp1[h], hp0[h]) << "hero " << h;
}

// The red scythes of the king: every 46 frames from its 65th step, alternately from the two
// sides of the box, spinning in, shooting across and fading.
TEST(ScytheCross, TheKingThrowsRedScythesAcrossTheBoxFromAlternateSides) {
  Game g;
  Dumps d = run_room(g, "fixture_scythe_cross_throws", "",
                     {F0 + 63, F0 + 64, F0 + 88, F0 + 94, F0 + 108, F0 + 109, F0 + 110});
  auto thrown = [&](long f) {
    std::vector<Json> v;
    for (const Json& i : all(d[f], "CollideBullet"))
      if (i["class"].str() == "CollideBullet") v.push_back(i);
    return v;
  };
  EXPECT_TRUE(thrown(F0 + 63).empty());
  std::vector<Json> first = thrown(F0 + 64);
  ASSERT_EQ(first.size(), 1u);
  const double side = field(king_of(all(d[F0 + 64], "CenterScythe")), "scythesidex");
  EXPECT_EQ(first[0]["x"].num(), 320 + 150 * side);
  EXPECT_EQ(first[0]["y"].num(), 170 + 60 * side);
  EXPECT_EQ(first[0]["sprite"].str(), "spr_joker_scythebody");
  EXPECT_EQ(field(first[0], "active"), 1);
  EXPECT_EQ(field(first[0], "damage"), 124);
  // Still until it has spun in, then pushed across at 3 px a frame more for five frames.
  EXPECT_EQ(thrown(F0 + 88)[0]["x"].num(), 320 + 150 * side);
  EXPECT_EQ(thrown(F0 + 94)[0]["x"].num(), 320 + 150 * side - (3 + 6 + 9 + 12 + 15 + 15) * side);
  // Gone after 45 frames; the next comes 46 frames after the first, from the other side.
  EXPECT_EQ(thrown(F0 + 108).size(), 1u);
  EXPECT_TRUE(thrown(F0 + 109).empty());
  std::vector<Json> second = thrown(F0 + 110);
  ASSERT_EQ(second.size(), 1u);
  EXPECT_EQ(second[0]["x"].num(), 320 - 150 * side);
  EXPECT_EQ(second[0]["y"].num(), 170 - 60 * side);
}

TEST(ScytheCross, TheHardModeCrossThrowsNothingAndLeavesAfterimages) {
  Game g;
  Dumps d = run_room(g, "fixture_scythe_cross_throws_hard", "", {F0 + 80, F0 + 130});
  for (long f : {F0 + 80, F0 + 130}) {
    for (const Json& i : all(d[f], "CollideBullet")) EXPECT_EQ(i["class"].str(), "CenterScythe");
    EXPECT_FALSE(all(d[f], "Afterimage").empty());
  }
  // The swing wobbles about its speed by up to 1.
  double s = field(king_of(all(d[F0 + 80], "CenterScythe")), "sinespeed");
  EXPECT_LE(std::fabs(s - 1.3), 1.0 + 1e-9);
}

}  // namespace
