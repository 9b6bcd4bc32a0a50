// Every attack type over its whole length, normal and hard: when the generator spawns, how
// many, where, and that the controller's sweep leaves nothing of the pattern behind.
#include <algorithm>
#include <functional>
#include <iterator>
#include <string_view>

#include "boss/attacks/attack_table.h"
#include "tests/attacks/support.h"

namespace attacks {
namespace {

using Where = std::function<void(double x, double y, size_t k)>;

// When and where an attack's generator spawns, in one mode.
struct Schedule {
  double every;       // frames between spawns; 0 for a single spawn
  int per_spawn;      // objects one spawn makes
  double stop_below;  // no spawn once `turntimer` is below this (0: never stops)
  Where where;
};

void either_side(double x, double lo, double hi) {
  const bool left = x >= kBoxX - hi && x < kBoxX - lo + 1e-9;
  const bool right = x >= kBoxX + lo && x < kBoxX + hi;
  EXPECT_TRUE(left || right) << x;
}

// A normal-mode bomb falls in from above, 180 to 280 px to one side of the box.
void bomb_from_above(double x, double y, size_t) {
  either_side(x, 180, 280);
  EXPECT_EQ(y, -80);
}

// A hard-mode bomb comes in from any side of the room.
void bomb_from_any_side(double x, double y, size_t) {
  if (y == -80 || y == 480 + 80) either_side(x, 180, 280);
  else {
    EXPECT_TRUE(x == -80 || x == 640 + 80) << x;
    EXPECT_TRUE(y == 40 || y == 440) << y;
  }
}

void horse_rows(double x, double y, size_t k) {
  EXPECT_EQ(x, kBoxX + 150);
  EXPECT_TRUE(y == kBoxY - 80 || y == kBoxY || y == kBoxY + 80) << y << " #" << k;
}

void at_box_centre(double x, double y, size_t) {
  EXPECT_EQ(x, kBoxX);
  EXPECT_EQ(y, kBoxY);
}

void beside_the_box(double x, double y, size_t) {
  either_side(x, 100, 200);
  EXPECT_GT(y, kBoxY - 100);
  EXPECT_LT(y, kBoxY + 100);
}

// 360 px from the soul on a diagonal, below it first and then above, in turn.
void diagonal(double x, double y, size_t k) {
  const double d = 360 / std::sqrt(2.0);
  EXPECT_NEAR(std::abs(x - kBoxX), d, 1e-6);
  EXPECT_NEAR(y, k % 2 == 0 ? kBoxY + d : kBoxY - d, 1e-6) << "#" << k;
}

Where rising(double y0) {
  return [y0](double x, double y, size_t) {
    EXPECT_GE(x, kBoxX - 100);
    EXPECT_LT(x, kBoxX + 100);
    EXPECT_EQ(y, y0);
  };
}

void below_the_soul(double x, double y, size_t) {
  EXPECT_GE(x, kBoxX - 100);
  EXPECT_LT(x, kBoxX + 100);
  EXPECT_GE(y, kBoxY + 140);
  EXPECT_LT(y, kBoxY + 180);
}

// From the right edge first, then the left, in turn, at a height within the box.
void side_spade(double x, double y, size_t k) {
  EXPECT_EQ(x, k % 2 == 0 ? 560 : 80) << "#" << k;
  EXPECT_GE(y, kBoxTop);
  EXPECT_LE(y, kBoxBottom + 1);
}

// Every attack of the boss's table, normal and hard, but those whose spawns tests of their own
// follow: the crosses of scythes (below) and the finale (tests/scythes).
struct Expected {
  const char* attack;
  Schedule normal, hard;
};
const Expected kExpected[] = {
    {"side_spades", {4, 1, 0, side_spade}, {4, 1, 0, side_spade}},
    {"mixed_bombs", {12, 1, 0, bomb_from_above}, {12, 1, 0, bomb_from_any_side}},
    {"diamond_bombs", {12, 1, 0, bomb_from_above}, {12, 1, 0, bomb_from_any_side}},
    {"spade_bombs", {12, 1, 0, bomb_from_above}, {12, 1, 0, bomb_from_any_side}},
    {"heart_bombs", {20, 1, 0, bomb_from_above}, {20, 1, 0, bomb_from_any_side}},
    {"club_bombs", {12, 1, 0, bomb_from_above}, {12, 1, 0, bomb_from_any_side}},
    {"carousel_of_six", {0, 18, 0, horse_rows}, {0, 21, 0, horse_rows}},
    {"carousel_of_seven", {0, 21, 0, horse_rows}, {0, 21, 0, horse_rows}},
    {"spade_rings", {60, 1, 0, at_box_centre}, {40, 1, 0, at_box_centre}},
    {"turning_spade_rings", {54, 1, 0, at_box_centre}, {40, 1, 0, at_box_centre}},
    {"fan_clones", {20, 1, 30, beside_the_box}, {15, 1, 30, beside_the_box}},
    {"diamond_clones", {9, 1, 20, beside_the_box}, {6, 1, 20, beside_the_box}},
    {"dark_clubs", {18, 1, 0, diagonal}, {23, 1, 0, diagonal}},
    {"rising_diamonds", {4, 1, 0, rising(kBoxY + 100)}, {8, 1, 0, rising(460)}},  // hard: box y + 300, held in the view
    {"aimed_diamonds", {9, 1, 0, below_the_soul}, {9, 1, 0, below_the_soul}},
};
constexpr std::string_view kOwnTests[] = {"centre_scythes", "thrown_scythes", "finale"};

const Expected* expected_of(std::string_view attack) {
  for (const Expected& e : kExpected)
    if (attack == e.attack) return &e;
  return nullptr;
}

struct Case {
  const boss::Attack* attack;
  bool hard;
};
std::vector<Case> cases() {
  std::vector<Case> v;
  for (const boss::Attack& a : boss::kAttacks)
    if (std::find(std::begin(kOwnTests), std::end(kOwnTests), a.name) == std::end(kOwnTests))
      for (bool hard : {false, true}) v.push_back({&a, hard});
  return v;
}

// The room frames of the spawns: the first step, then every `every` frames, until the sweep
// at frame `length` (the controller runs first and counts `turntimer` to 0 there).
std::vector<double> expected_times(const Schedule& s, double length) {
  std::vector<double> v;
  for (double t = 1; t<length; t += s.every> 0 ? s.every : length) {
    if (s.stop_below > 0 && length - t < s.stop_below) break;
    for (int i = 0; i < s.per_spawn; ++i) v.push_back(t);
  }
  return v;
}

std::string room_of(const Case& c) {
  return "fixture_attack_" + std::to_string(static_cast<int>(c.attack->type)) + (c.hard ? "_hard" : "") + "_calm";
}
void PrintTo(const Case& c, std::ostream* os) { *os << room_of(c); }

class SpawnSchedule : public ::testing::TestWithParam<Case> {};

TEST_P(SpawnSchedule, FirstStepThenEveryIntervalInItsPlacesAndNothingAfterTheSweep) {
  const Case& c = GetParam();
  const Expected* e = expected_of(c.attack->name);
  ASSERT_NE(e, nullptr) << "attack " << c.attack->name << " has no expected schedule here";
  const Schedule& s = c.hard ? e->hard : e->normal;
  Game g;
  const long end = static_cast<long>(c.attack->length);
  Dumps d = run(g, room_of(c), {end - 1, end});
  const Json log = log_of(d, end);
  const std::vector<double> t = log["spawn_t"].nums();
  EXPECT_EQ(t, expected_times(s, c.attack->length));
  const std::vector<double> xs = log["spawn_x"].nums(), ys = log["spawn_y"].nums();
  for (size_t k = 0; k < t.size() && k < xs.size(); ++k) {
    SCOPED_TRACE("spawn " + std::to_string(k) + " at t " + std::to_string(t[k]));
    s.where(xs[k], ys[k], k);
  }
  // The generator lives to the last frame of the phase; the sweep leaves nothing.
  EXPECT_EQ(all(d, end - 1, "DBulletController").size(), 1u);
  EXPECT_EQ(pattern_left(d[at(end)]), 0);
}

INSTANTIATE_TEST_SUITE_P(Attacks, SpawnSchedule, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& i) {
                           return std::to_string(static_cast<int>(i.param.attack->type)) +
                                  (i.param.hard ? "_hard" : "");
                         });

// ---- centre scythes (75, 76) ----

TEST(AttackGenerator, CentreScythesMakeOneCrossPerAttackThatCarriesTheAttacksValues) {
  for (const char* room : {"fixture_attack_75_calm", "fixture_attack_75_hard_calm", "fixture_attack_76_calm",
                           "fixture_attack_76_hard_calm"}) {
    SCOPED_TRACE(room);
    Game g;
    Dumps d = run(g, room, {1, 239, 240});
    const auto arms = all(d, 1, "CenterScythe");
    ASSERT_GE(arms.size(), 2u);
    for (const Json& a : arms) {
      EXPECT_EQ(field(a, "damage"), 50);
      EXPECT_EQ(field(a, "grazepoints"), 3);
      EXPECT_EQ(field(a, "inv"), 60);
    }
    EXPECT_EQ(field(all(d, 1, "DBulletController")[0], "special"), 1);
    // The generator lives on; no second cross ever comes.
    std::vector<double> t = log_of(d, 239)["spawn_t"].nums();
    EXPECT_EQ(t, std::vector<double>(arms.size(), 1));
    EXPECT_EQ(pattern_left(d[at(240)]), 0);
  }
}

// ---- the generator's gates ----

TEST(AttackGenerator, UnsetByTheBossItSpawnsNothingButTheSideSpades) {
  Game g;
  Dumps d = run(g, "fixture_attack_48_unset", {100});
  EXPECT_TRUE(log_of(d, 100)["spawn_t"].nums().empty());
  EXPECT_EQ(field(all(d, 100, "DBulletController")[0], "btimer"), 99 + 100);
  Game g2;
  Dumps d2 = run(g2, "fixture_attack_25_unset", {9});
  EXPECT_EQ(log_of(d2, 9)["spawn_t"].nums(), (std::vector<double>{1, 5, 9}));
}

TEST(AttackGenerator, AnUnknownTypeIdlesUntilTheSweep) {
  Game g;
  Dumps d = run(g, "fixture_attack_5", {239, 240});
  EXPECT_TRUE(log_of(d, 239)["spawn_t"].nums().empty());
  EXPECT_EQ(all(d, 239, "DBulletController").size(), 1u);
  EXPECT_EQ(pattern_left(d[at(240)]), 0);
}

TEST(AttackGenerator, RisingDiamondsWaitForABoxWhileAimedOnesNeedNone) {
  Game g;
  Dumps d = run(g, "fixture_attack_73_nobox", {40});
  EXPECT_TRUE(log_of(d, 40)["spawn_t"].nums().empty());
  Game g2;
  Dumps d2 = run(g2, "fixture_attack_74_nobox", {19});
  EXPECT_EQ(log_of(d2, 19)["spawn_t"].nums(), (std::vector<double>{1, 10, 19}));
}

}  // namespace
}  // namespace attacks
