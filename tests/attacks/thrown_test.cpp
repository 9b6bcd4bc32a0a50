// The thrown bullets: the clones' throws and exits, the suit bombs' flight and bursts, the
// heart blast, the plain bullet's flight.
#include <algorithm>
#include <utility>

#include "tests/attacks/support.h"

namespace attacks {
namespace {

// Both ends are included, so range(1, 40) asks for 40 dumps; b below a gives an empty list.
std::vector<long> range(long a, long b) {
  std::vector<long> v;
  for (long t = a; t <= b; ++t) v.push_back(t);
  return v;
}

// The oldest live instance of a class.
Json first_of(const Dumps& d, long t, const std::string& cls) {
  // Ids stand for age here: the smallest id is taken as the oldest. With no instance the result is
  // a null Json, which callers test before reading fields.
  auto v = all(d, t, cls);
  if (v.empty()) return Json{};
  return *std::min_element(v.begin(), v.end(),
                           [](const Json& a, const Json& b) { return a["id"].num() < b["id"].num(); });
}

// Degrees in [0, 360), counted anticlockwise from the right. Screen y grows downwards, hence the
// minus sign: a target straight above gives 90, not 270.
double dir_of(double x0, double y0, double x1, double y1) {
  double d = std::atan2(-(y1 - y0), x1 - x0) * 180 / M_PI;
  return d < 0 ? d + 360 : d;
}
// The signed shorter way from b to a, in [-180, 180). Adding 540 keeps fmod's argument positive
// for directions out of dir_of: turn(10, 350) is fmod(200, 360) - 180 = 20, where plain
// subtraction gives -340.
double turn(double a, double b) {
  double d = std::fmod(a - b + 540, 360) - 180;
  return d;
}

// ---- clones ----

struct CloneCase {
  const char* room;
  const char* bullet;
  // Must be listed in ascending order, since the measured turns are sorted before the two lists
  // are compared item by item.
  std::vector<double> turns;  // of each thrown bullet from the aim at the soul
  double speed;
};

// With its first step at t 2, a clone's step n falls in frame n + 1: the throw of step 13 shows at
// t 14 and the exit of step 22 at t 23. The frames dumped stand on both sides of each change.
TEST(JokerTeleport, ThrowsOnItsThirteenthStepAndLeavesFromItsTwentySecond) {
  const CloneCase cases[] = {
      {"fixture_attack_70_calm", "spr_spadebullet", {-36, -18, 0, 18, 36}, 4.5},
      {"fixture_attack_70_hard_calm", "spr_diamondbullet", {-36, -23, -10, 3, 16, 29, 42}, 5.5},
      {"fixture_attack_71_calm", "spr_diamondbullet", {0}, 8},
  };
  for (const CloneCase& c : cases) {
    SCOPED_TRACE(c.room);
    Game g;
    // The first clone is made at t 1 and takes its first step at t 2.
    Dumps d = run(g, c.room, {13, 14, 22, 23, 24, 26, 30});
    const Json clone = first_of(d, 13, "JokerTeleport");
    ASSERT_FALSE(clone.is_null());
    // The id follows this one clone through the later dumps, where further clones may stand beside
    // it. Its position here is the origin for both the throw and the dash.
    const double id = clone["id"].num(), cx = clone["x"].num(), cy = clone["y"].num();
    EXPECT_TRUE(all(d, 13, "CollideBullet").empty());
    EXPECT_EQ(clone["sprite"].str(), cx < 320 ? "spr_joker_teleport_r" : "spr_joker_teleport");
    EXPECT_EQ(field(clone, "side_go"), cx < 320 ? 1 : 0);
    EXPECT_EQ(field(clone, "active"), 0);
    // Its throw, one frame of flight along: aimed at the soul's position + (10, 10).
    std::vector<Json> thrown = with_sprite(all(d, 14, "CollideBullet"), c.bullet);
    ASSERT_EQ(thrown.size(), c.turns.size());
    // (312, 162) is the soul's position, 8 px up and left of its centre at (320, 170). Adding 10
    // makes the aim point (322, 172), slightly past the centre, so aiming at kBoxX, kBoxY would
    // give wrong turns.
    const double aim = dir_of(cx, cy, 312 + 10, 162 + 10);
    std::vector<double> got;
    for (const Json& b : thrown) {
      // The bullets have moved exactly once since the throw, so their distance from the clone is
      // their speed in px a frame.
      EXPECT_NEAR(dist(cx, cy, b["x"].num(), b["y"].num()), c.speed, 1e-6);
      EXPECT_EQ(field(b, "active"), 1);
      EXPECT_EQ(field(b, "damage"), 50);  // the generator's, through the clone
      got.push_back(turn(dir_of(cx, cy, b["x"].num(), b["y"].num()), aim));
    }
    std::sort(got.begin(), got.end());
    for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], c.turns[i], 1e-6);
    const Json held = by_id(all(d, 22, "JokerTeleport"), id);
    ASSERT_FALSE(held.is_null());
    EXPECT_EQ(field(held, "con"), 2);
    const Json leaving = by_id(all(d, 23, "JokerTeleport"), id);
    ASSERT_FALSE(leaving.is_null());
    EXPECT_EQ(field(leaving, "con"), 4);
    if (std::string(c.room).find("hard") != std::string::npos) {
      // Dashing off towards its own edge, 2.5 px a frame faster each frame.
      const Json next = by_id(all(d, 24, "JokerTeleport"), id);
      ASSERT_FALSE(next.is_null());
      const double way = cx < 320 ? -1 : 1;
      // The first dashing frame moves 2.5 px and the second 5, so the offsets from the starting x
      // are 2.5 and then 2.5 + 5 = 7.5.
      EXPECT_NEAR(leaving["x"].num() - cx, 2.5 * way, 1e-9);
      EXPECT_NEAR(next["x"].num() - cx, 7.5 * way, 1e-9);
    } else {
      // Shrinking away in five or six frames.
      EXPECT_FALSE(by_id(all(d, 26, "JokerTeleport"), id).is_null());
      EXPECT_TRUE(by_id(all(d, 30, "JokerTeleport"), id).is_null());
    }
  }
}

TEST(JokerTeleport, TheSkeletonAndTheDogSendTheirOwnClones) {
  for (const auto& [room, picture] : {std::pair{"fixture_attack_71_dog_calm", "spr_wyndog_teleport"},
                                      std::pair{"fixture_attack_71_skeleton_calm", "spr_gusk_teleport"}}) {
    SCOPED_TRACE(room);
    Game g;
    Dumps d = run(g, room, {40});
    const auto clones = all(d, 40, "JokerTeleport");
    // Without a clone the loop below would check nothing and the test would pass.
    ASSERT_FALSE(clones.empty());
    for (const Json& c : clones) EXPECT_EQ(c["sprite"].str(), std::string(picture) + (c["x"].num() < 320 ? "_r" : ""));
  }
}

// ---- suit bombs ----

struct Burst {
  Json bomb;   // in the frame of its burst
  // Stays 0 when no burst was found, so callers assert t > 0 before they use the bomb or the
  // shrapnel.
  long t = 0;  // that frame
  std::vector<Json> shrapnel;
};

// The first bomb's burst among frames 1..40, and what it threw.
Burst first_burst(const Dumps& d, const char* sprite) {
  // The bomb is picked at t 1 and followed by id, so a later bomb that bursts sooner is not
  // mistaken for it. Callers have to dump every frame from 1 to 40.
  const double id = first_of(d, 1, "SuitBomb")["id"].num();
  Burst b;
  for (long t = 2; t <= 40; ++t) {
    const Json bomb = by_id(all(d, t, "SuitBomb"), id);
    if (bomb.is_null() || field(bomb, "con") != 3) continue;
    b.bomb = bomb;
    b.t = t;
    // Shrapnel is already one frame out, 8 to 11 px in the cases here. The 12 px limit admits the
    // fastest diamond and leaves out bullets of the same sprite farther away.
    for (const Json& r : with_sprite(all(d, t, "RegularBullet"), sprite))
      if (dist(r["x"].num(), r["y"].num(), bomb["x"].num(), bomb["y"].num()) < 12) b.shrapnel.push_back(r);
    break;
  }
  return b;
}

TEST(SuitBomb, FallsInFromAboveAndBurstsBySuit) {
  struct Case {
    const char* room;
    const char* sprite;
    size_t count;
    std::vector<double> speeds;  // sorted
  };
  const Case cases[] = {
      {"fixture_attack_48_calm", "spr_spadebullet", 12, std::vector<double>(12, 8)},
      {"fixture_attack_47_calm", "spr_diamondbullet", 3, {9, 10, 11}},
      {"fixture_attack_50_calm", "spr_clubsbullet", 3, {8, 8, 8}},
      {"fixture_attack_50_hard_calm", "spr_clubsbullet", 3, {10, 10, 10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.room);
    Game g;
    Dumps d = run(g, c.room, range(1, 40));
    Burst b = first_burst(d, c.sprite);
    ASSERT_GT(b.t, 0) << "no burst";
    // From its first step it flies 20 to 36 frames; it stops where it bursts.
    const double maxtimer = field(b.bomb, "maxtimer");
    // A fractional maxtimer rounds up to the next whole step: 20 bursts at t 21, 20.3 at t 22.
    EXPECT_EQ(b.t, 1 + static_cast<long>(std::ceil(maxtimer)));
    if (std::string(c.room).find("hard") == std::string::npos) {
      // The fall is 10 px a frame, from -70 at t 2. The bounds match the shortest and longest
      // flights: t 21 gives -70 + 190 = 120, and t 37 gives -70 + 350 = 280. Hard mode is left out
      // because its bombs may enter from other sides.
      EXPECT_EQ(b.bomb["y"].num(), -70 + 10 * (b.t - 2));
      EXPECT_GE(b.bomb["y"].num(), 120);
      EXPECT_LE(b.bomb["y"].num(), 280);
    }
    ASSERT_EQ(b.shrapnel.size(), c.count);
    std::vector<double> speeds, dirs;
    for (const Json& r : b.shrapnel) {
      speeds.push_back(dist(b.bomb["x"].num(), b.bomb["y"].num(), r["x"].num(), r["y"].num()));
      dirs.push_back(dir_of(b.bomb["x"].num(), b.bomb["y"].num(), r["x"].num(), r["y"].num()));
      EXPECT_EQ(field(r, "damage"), 50);
    }
    std::sort(speeds.begin(), speeds.end());
    for (size_t i = 0; i < speeds.size(); ++i) EXPECT_NEAR(speeds[i], c.speeds[i], 1e-6);
    const double at_soul = dir_of(b.bomb["x"].num(), b.bomb["y"].num(), kBoxX, kBoxY);
    if (c.count == 12) {
      std::sort(dirs.begin(), dirs.end());
      // Eleven gaps of 30 degrees make 330, so the gap from the last direction round to the first
      // is 30 too.
      for (size_t i = 1; i < dirs.size(); ++i) EXPECT_NEAR(dirs[i] - dirs[i - 1], 30, 1e-6);
    } else if (std::string(c.sprite) == "spr_diamondbullet") {
      for (double a : dirs) EXPECT_NEAR(turn(a, at_soul), 0, 1e-6);  // one line at the soul
    } else {
      std::vector<double> turns;
      for (double a : dirs) turns.push_back(turn(a, at_soul));
      std::sort(turns.begin(), turns.end());
      EXPECT_NEAR(turns[0], -20, 1e-6);
      EXPECT_NEAR(turns[1], 0, 1e-6);
      EXPECT_NEAR(turns[2], 20, 1e-6);
    }
  }
}

TEST(SuitBomb, InHardModeItsShrapnelTrailsAndTheSpentBombGoesFortyDrawsAfterTheBurst) {
  Game g;
  // A burst is looked for up to t 40 and the bomb is checked 40 frames after it, so the dumps have
  // to reach t 80.
  Dumps d = run(g, "fixture_attack_48_hard_calm", range(1, 80));
  Burst b = first_burst(d, "spr_spadebullet");
  ASSERT_GT(b.t, 0);
  EXPECT_GE(all(d, b.t + 2, "Afterimage").size(), 12u);
  const double id = b.bomb["id"].num();
  EXPECT_FALSE(by_id(all(d, b.t + 39, "SuitBomb"), id).is_null());
  EXPECT_TRUE(by_id(all(d, b.t + 40, "SuitBomb"), id).is_null());
}

TEST(SuitBomb, AsksTheBossForItsBeepFromItsTenthStepAndForTheBurst) {
  Game g;
  Dumps d = run(g, "fixture_attack_48_boss_calm", range(1, 40));
  Burst b = first_burst(d, "spr_spadebullet");
  ASSERT_GT(b.t, 0);
  for (long t = 1; t <= 40; ++t) {
    const Json boss = all(d, t, "AttackFixtureBoss")[0];
    // The bomb's first step is at t 2, which puts its tenth at t 11. Both flags are expected to
    // stay at 1 once raised.
    EXPECT_EQ(field(boss, "beepnoise"), t >= 11 ? 1 : 0) << t;
    EXPECT_EQ(field(boss, "burstnoise"), t >= b.t ? 1 : 0) << t;
  }
}

TEST(HeartBombBlast, ASquareOfFourHeartsWidensTurnsAndFliesAtTheSoul) {
  struct Case {
    const char* room;
    double full, speed;
  };
  for (const Case& c : {Case{"fixture_attack_49_calm", 40, 7}, Case{"fixture_attack_49_hard_calm", 60, 5}}) {
    SCOPED_TRACE(c.room);
    Game g;
    Dumps d = run(g, c.room, range(1, 70));
    long made = 0;
    // Frames count from 1, so 0 can mean "not found yet"; the loop ends at the first frame that
    // holds a blast.
    for (long t = 1; t <= 70 && !made; ++t)
      if (!all(d, t, "HeartBombBlast").empty()) made = t;
    ASSERT_GT(made, 0);
    // Its first step (the frame after the burst) makes the hearts.
    for (long k = 1; k <= 18; ++k) {
      // Later bombs can leave blasts of their own within these frames; taking the oldest keeps to
      // the first one.
      const Json blast = first_of(d, made + k, "HeartBombBlast");
      ASSERT_FALSE(blast.is_null());
      EXPECT_FALSE(blast["visible"].b);
      // Growing 4 px a frame, the square reaches 40 px at k 10 in normal mode and 60 px at k 15 in
      // hard mode. Since con changes at k 10 in both, the hard square is still widening while it
      // flies.
      EXPECT_EQ(field(blast, "maxlength"), std::min(4.0 * k, c.full));
      EXPECT_EQ(field(blast, "con"), k >= 10 ? 1 : 0);
      // The blast places its hearts in its step, before its own motion of the frame.
      const Json centre = k == 1 ? blast : first_of(d, made + k - 1, "HeartBombBlast");
      const auto hearts = with_sprite(all(d, made + k, "RegularBullet"), "spr_heartbullet");
      ASSERT_EQ(hearts.size(), 4u);
      std::vector<double> dirs;
      for (const Json& h : hearts) {
        EXPECT_NEAR(dist(centre["x"].num(), centre["y"].num(), h["x"].num(), h["y"].num()), std::min(4.0 * k, c.full),
                    1e-6);
        dirs.push_back(dir_of(centre["x"].num(), centre["y"].num(), h["x"].num(), h["y"].num()));
      }
      // A square turning 3 degrees a frame.
      auto off_square = [](double a) {
        // How far an angle is from the nearest multiple of 90: both 89 and -91 give 1. Adding 720
        // keeps fmod's argument positive for the negative differences passed in, and the result
        // does not depend on the order of the hearts.
        const double m = std::fmod(a + 720, 90);
        return std::min(m, 90 - m);
      };
      for (int i = 1; i < 4; ++i) EXPECT_NEAR(off_square(dirs[i] - dirs[0]), 0, 1e-6);
      EXPECT_NEAR(off_square(dirs[0] - 3 * k), 0, 1e-6);
      if (k >= 11) {
        const Json before = first_of(d, made + k - 1, "HeartBombBlast");
        EXPECT_NEAR(dist(before["x"].num(), before["y"].num(), blast["x"].num(), blast["y"].num()), c.speed, 1e-6);
      }
    }
  }
}

// ---- the plain bullet ----

TEST(RegularBullet, TheSideSpadesComeInTurnAndSpeedUpByATenthEachFrame) {
  Game g;
  Dumps d = run(g, "fixture_attack_25_calm", range(1, 6));
  const Json first = first_of(d, 1, "RegularBullet");
  const double id = first["id"].num();
  EXPECT_EQ(first["sprite"].str(), "spr_spadebullet");
  // It starts at x 560 and has already moved in the frame it was made, by 5 + 0.1 px.
  EXPECT_NEAR(first["x"].num(), 560 - 5.1, 1e-9);
  double x = first["x"].num();
  for (long t = 2; t <= 6; ++t) {
    const Json b = by_id(all(d, t, "RegularBullet"), id);
    ASSERT_FALSE(b.is_null());
    // Each frame's move is compared with the frame before, not with the start: 5.2 px at t 2, up
    // to 5.6 px at t 6.
    EXPECT_NEAR(x - b["x"].num(), 5 + 0.1 * t, 1e-9) << t;
    x = b["x"].num();
  }
  // The second comes from the left, four frames later.
  const auto at5 = all(d, 5, "RegularBullet");
  ASSERT_EQ(at5.size(), 2u);
  // The mirror of the first spade: from x 80, after one move of 5.1 px to the right. Index 1
  // relies on the dump listing the newer bullet second.
  EXPECT_NEAR(at5[1]["x"].num(), 80 + 5.1, 1e-9);
}

}  // namespace
}  // namespace attacks
