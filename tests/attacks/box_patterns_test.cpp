// The patterns laid out round the box: the carousel's depth, the spade rings' gathering and
// releases, the dark clubs' volleys, the vertical diamonds' harmless fade-in.
#include <algorithm>

#include "tests/attacks/support.h"

namespace attacks {
namespace {

std::vector<long> range(long a, long b) {
  std::vector<long> v;
  for (long t = a; t <= b; ++t) v.push_back(t);
  return v;
}

Json oldest(const std::vector<Json>& v) {
  if (v.empty()) return Json{};
  return *std::min_element(v.begin(), v.end(),
                           [](const Json& a, const Json& b) { return a["id"].num() < b["id"].num(); });
}

// ---- carousel ----

TEST(CarouselBullet, SwingsAcrossTheBoxAndHurtsOnlyInFrontOnceFadedIn) {
  struct Case {
    const char* room;
    double sign;  // x = box x - sign * 150 sin(siner / 20)
  };
  for (const Case& c : {Case{"fixture_attack_61_calm", 1}, Case{"fixture_attack_62_calm", 1},
                        Case{"fixture_attack_61_hard_calm", -1}, Case{"fixture_attack_62_hard_calm", 1}}) {
    SCOPED_TRACE(c.room);
    Game g;
    Dumps d = run(g, c.room, {20, 27, 90});
    int front = 0, back = 0;
    for (long t : {20L, 27L, 90L})
      for (const Json& h : all(d, t, "CarouselBullet")) {
        EXPECT_NEAR(h["x"].num(), kBoxX - c.sign * 150 * std::sin(field(h, "siner") / 20), 1e-6);
        const double depth = h["depth"].num();
        if (depth == 21) {
          ++back;
          EXPECT_EQ(field(h, "active"), 0) << "behind the box";
        } else {
          ++front;
          EXPECT_EQ(depth, 0);
          // The horse's 25th step is its fully opaque one; t counts from its first.
          EXPECT_EQ(field(h, "active"), field(h, "t") >= 25 ? 1 : 0) << "t " << field(h, "t");
        }
      }
    EXPECT_GT(front, 0);
    EXPECT_GT(back, 0);
  }
}

TEST(CarouselBullet, SixHorsesARowBobAgainstTheirNeighbours) {
  Game g;
  Dumps d = run(g, "fixture_attack_61_calm", {1, 30});
  auto horses = all(d, 1, "CarouselBullet");
  ASSERT_EQ(horses.size(), 18u);
  std::vector<double> siners;
  for (const Json& h : horses)
    if (h["y"].num() == kBoxY) siners.push_back(field(h, "siner"));
  std::sort(siners.begin(), siners.end());
  EXPECT_EQ(siners, (std::vector<double>{0, 21, 42, 63, 84, 105}));
  // Same phase, opposite bobs: each kind stands as far above its row as the other below it.
  std::vector<double> alt1, alt2;
  for (const Json& h : all(d, 30, "CarouselBullet")) {
    const double off = h["y"].num() - by_id(horses, h["id"].num())["y"].num();
    (field(h, "altmode") == 1 ? alt1 : alt2).push_back(off);
  }
  ASSERT_EQ(alt1.size(), 9u);
  ASSERT_EQ(alt2.size(), 9u);
  EXPECT_GT(std::abs(alt1[0]), 1);
  for (double o : alt1) EXPECT_NEAR(o, alt1[0], 1e-6);
  for (double o : alt2) EXPECT_NEAR(o, -alt1[0], 1e-6);
}

// ---- spade rings ----

TEST(SpadeRing, GathersAt125PxAndLetsASpadeGoEveryFourFramesThenEnds) {
  for (const char* room : {"fixture_attack_65_calm", "fixture_attack_65_hard_calm"}) {
    SCOPED_TRACE(room);
    const bool hard = std::string(room).find("hard") != std::string::npos;
    Game g;
    // Made at t 1; its first step (ring t 0) at t 2 makes the spades 300 px out.
    Dumps d = run(g, room, {2, 17, 18, 19, 20, 21, 55, 56});
    auto spades = with_sprite(all(d, 2, "CollideBullet"), "spr_spadebullet");
    ASSERT_EQ(spades.size(), 10u);
    const Json ring = all(d, 2, "SpadeRing")[0];
    if (hard) {
      const double a = field(ring, "startang");
      EXPECT_EQ(a, std::round(a));
      EXPECT_GE(a, -8);
      EXPECT_LE(a, 8);
    }
    for (const Json& s : spades) {
      EXPECT_EQ(field(s, "active"), 1);
      EXPECT_NEAR(dist(kBoxX, kBoxY, s["x"].num(), s["y"].num()), 300 - 26, 1e-6);
    }
    // At rest from ring t 15, pointing inward round the centre.
    for (const Json& s : with_sprite(all(d, 18, "CollideBullet"), "spr_spadebullet")) {
      const double r = dist(kBoxX, kBoxY, s["x"].num(), s["y"].num());
      EXPECT_GT(r, 115);
      EXPECT_LT(r, 135);
    }
    // The first release at ring t 18: it backs out, the others stay.
    auto moved = [&](long t) {
      int n = 0;
      for (const Json& s : with_sprite(all(d, t, "CollideBullet"), "spr_spadebullet")) {
        const Json before = by_id(with_sprite(all(d, t - 1, "CollideBullet"), "spr_spadebullet"), s["id"].num());
        if (!before.is_null() && dist(before["x"].num(), before["y"].num(), s["x"].num(), s["y"].num()) > 1e-9) ++n;
      }
      return n;
    };
    EXPECT_EQ(moved(19), 0);
    EXPECT_EQ(moved(20), 1);
    EXPECT_EQ(moved(21), 1);
    // The tenth goes at ring t 54 and the ring with it.
    EXPECT_FALSE(by_id(all(d, 55, "SpadeRing"), ring["id"].num()).is_null());
    EXPECT_TRUE(by_id(all(d, 56, "SpadeRing"), ring["id"].num()).is_null());
  }
}

// ---- dark clubs ----

TEST(ClubsBulletDark, BrakesShortOfTheSoulFiresItsVolleysAndFades) {
  struct Case {
    const char* room;
    std::vector<long> volleys;  // room frames of the first club's volleys
    long gone;
    double initangle;  // after them
  };
  for (const Case& c : {Case{"fixture_attack_72_calm", {21, 23, 25}, 27, 6},
                        Case{"fixture_attack_72_hard_calm", {21, 23, 25, 27, 29, 31}, 33, 0}}) {
    SCOPED_TRACE(c.room);
    Game g;
    Dumps d = run(g, c.room, range(1, c.gone));
    const Json club = oldest(all(d, 1, "ClubsBulletDark"));
    const double id = club["id"].num();
    int expect = 0;
    for (long t = 2; t <= c.gone; ++t) {
      const Json now = by_id(all(d, t, "ClubsBulletDark"), id);
      if (t == c.gone) {
        EXPECT_TRUE(now.is_null());
        break;
      }
      ASSERT_FALSE(now.is_null()) << t;
      EXPECT_EQ(field(now, "active"), 0);
      if (std::find(c.volleys.begin(), c.volleys.end(), t) != c.volleys.end()) expect += 3;
      int balls = 0;
      for (const char* s : {"spr_clubsball_a", "spr_clubsball_b", "spr_clubsball_c"})
        balls += static_cast<int>(with_sprite(all(d, t, "RegularBullet"), s).size());
      EXPECT_EQ(balls, expect) << t;
      if (t == c.gone - 1) {
        EXPECT_EQ(field(now, "initangle"), c.initangle);
        EXPECT_GT(dist(now["x"].num(), now["y"].num(), kBoxX, kBoxY), 150) << "short of the soul";
      }
    }
    EXPECT_GE(all(d, c.gone, "Afterimage").size(), 1u);
  }
}

// ---- vertical diamonds ----

TEST(DBulletVert, FadesInHarmlessForTenDrawsThenShoots) {
  struct Case {
    const char* room;
    double dy_fading;  // sign of its drift while fading in
    double dy_after;   // and of its flight after
  };
  for (const Case& c : {Case{"fixture_attack_73_calm", 1, -1}, Case{"fixture_attack_73_hard_calm", -1, -1},
                        Case{"fixture_attack_74_calm", 1, -1}}) {
    SCOPED_TRACE(c.room);
    Game g;
    Dumps d = run(g, c.room, range(1, 22));
    const Json first = oldest(all(d, 1, "DBulletVert"));
    const double id = first["id"].num();
    double y = first["y"].num();
    for (long t = 2; t <= 22; ++t) {
      const Json now = by_id(all(d, t, "DBulletVert"), id);
      ASSERT_FALSE(now.is_null()) << t;
      // The first draw only arms it; ten draws of fading in; harmful from the twelfth.
      EXPECT_EQ(field(now, "active"), t >= 12 ? 1 : 0) << t;
      const double dy = now["y"].num() - y;
      if (t >= 3 && t <= 12) { EXPECT_EQ(dy > 0 ? 1 : -1, c.dy_fading) << t << " " << dy; }
      if (t >= 19) { EXPECT_EQ(dy > 0 ? 1 : -1, c.dy_after) << t << " " << dy; }
      if (std::string(c.room).find("74") != std::string::npos) { EXPECT_LE(std::abs(dy), 8 + 1e-9); }
      y = now["y"].num();
    }
  }
}

}  // namespace
}  // namespace attacks
