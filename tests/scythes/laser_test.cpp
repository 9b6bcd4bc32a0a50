// The laser scythe: its fall, the burst into a column and the column's harmful frames, its
// own hit rule on a healthy and on a worn-out party, and the graze credit it gives the
// finale.
#include <gtest/gtest.h>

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
// Made at y 330 falling at 5 px a frame and 1 more each frame, it passes the burst line 100 px
// above the room's bottom in its sixth step and bursts in its seventh.
constexpr long kBurst = F0 + 6;

std::vector<Json> all(const Json& s, const std::string& cls) { return testsupport::instances_of(s, cls); }
double field(const Json& i, const std::string& name) { return i["fields"][name].num(); }
std::vector<double> hp(const Json& s) {
  std::vector<double> v = s["global"]["hp"].nums();
  return {v[1], v[2], v[3]};
}

std::vector<long> frames(long from, long to) {
  std::vector<long> v;
  for (long f = from; f <= to; ++f) v.push_back(f);
  return v;
}

TEST(LaserScythe, FallsThenBurstsIntoAColumnThatHurtsForSixFrames) {
  Game g;
  Dumps d = run_room(g, "fixture_laser_graze", "", frames(F0, kBurst + 11));
  double y = 330, vy = 5;
  for (long f = F0; f < kBurst; ++f) {
    vy += 1;
    y += vy;
    Json l = all(d[f], "LaserScythe").at(0);
    EXPECT_EQ(l["y"].num(), y) << f;
    EXPECT_EQ(field(l, "explode"), 0);
    EXPECT_EQ(field(l, "remy"), y - vy) << "drawn where its step found it";
  }
  // The column from the top of the screen, width by frame, and whether it hurts then.
  struct Col {
    double width, active, explode;
  };
  const Col cols[] = {{10, 0, 1}, {18, 1, 1}, {26, 1, 1}, {30, 1, 2}, {26, 1, 2}, {22, 1, 2},
                      {18, 1, 2}, {14, 0, 2}, {10, 0, 2}, {6, 0, 2},  {2, 0, 2}};
  for (long k = 0; k < 11; ++k) {
    SCOPED_TRACE("column frame " + std::to_string(k));
    std::vector<Json> v = all(d[kBurst + k], "LaserScythe");
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0]["y"].num(), 0);
    EXPECT_EQ(v[0]["sprite"].str(), "spr_tallpx");
    EXPECT_EQ(field(v[0], "image_xscale"), cols[k].width);
    EXPECT_EQ(field(v[0], "active"), cols[k].active);
    EXPECT_EQ(field(v[0], "explode"), cols[k].explode);
    EXPECT_EQ(field(v[0], "remy"), 381) << "the scythe stays drawn where it burst";
  }
  EXPECT_TRUE(all(d[kBurst + 11], "LaserScythe").empty());
  EXPECT_EQ(d[kBurst + 11]["global"]["hp"].nums(), d[F0]["global"]["hp"].nums()) << "grazed, never hit";
}

TEST(LaserScythe, AColumnGrazedOnceGivesFifteenTpAndCreditsEveryGeneratorOnce) {
  Game g;
  Dumps d = run_room(g, "fixture_laser_graze", "", {kBurst + 1, kBurst + 2, kBurst + 3, kBurst + 8});
  EXPECT_EQ(field(all(d[kBurst + 1], "DBulletController").at(0), "made"), 0);
  EXPECT_EQ(d[kBurst + 2]["global"]["tension"].num(), 15);
  EXPECT_EQ(field(all(d[kBurst + 3], "DBulletController").at(0), "made"), 0.2);
  EXPECT_EQ(field(all(d[kBurst + 3], "LaserScythe").at(0), "grazed"), 2);
  EXPECT_EQ(field(all(d[kBurst + 8], "DBulletController").at(0), "made"), 0.2);
  EXPECT_EQ(d[kBurst + 8]["global"]["tension"].num(), 15) << "no more TP from the same column";
}

struct HitCase {
  const char* room;
  std::vector<double> before, after;
  bool game_over;
};

// A party with 30 HP or more between its standing heroes loses 30 % of each one's HP, rounded
// up, so no one goes down; a worn party takes the scythe's full blow by the whole-party rule.
TEST(LaserScythe, TheHitCutsAHealthyPartyAndStrikesAWornOneInFull) {
  const HitCase cases[] = {
      {"fixture_laser_healthy", {100, -10, 1}, {70, -10, 1}, false},
      {"fixture_laser_solo", {30, 0, 0}, {21, 0, 0}, false},
      // 124 damage knocks everyone down to minus half their maximum: game over.
      {"fixture_laser_worn", {10, 10, 5}, {-45, -55, -35}, true},
  };
  for (const HitCase& c : cases) {
    SCOPED_TRACE(c.room);
    Game g;
    Dumps d = run_room(g, c.room, "", {kBurst, kBurst + 1, kBurst + 2});
    EXPECT_EQ(hp(d[kBurst]), c.before) << "the column is harmless on its first frame";
    const Json& hit = d[kBurst + 1];
    EXPECT_EQ(hp(hit), c.after);
    EXPECT_EQ(hit["global"]["inv"].num(), 40);
    EXPECT_EQ(all(hit, "Shake").size(), 1u);
    EXPECT_EQ(all(hit, "LaserScythe").size(), 1u) << "a hit does not end the column";
    if (c.game_over) {
      EXPECT_EQ(d[kBurst + 2]["room"].str(), "room_gameover");
    } else {
      EXPECT_TRUE(all(hit, "DmgWriter").empty()) << "the cut shows no numbers";
      EXPECT_EQ(hp(d[kBurst + 2]), c.after) << "invulnerable now";
    }
  }
}

}  // namespace
