// The leader's move against walls, and the walk cycle, as pure rules.
#include <gtest/gtest.h>

#include <vector>

#include "core/field/main_chara.h"
#include "core/field/walk_anim.h"
#include "core/field/wall_move.h"

namespace {

struct Box {
  double l, t, r, b;
};  // right and bottom exclusive

struct WallCase {
  const char* name;
  std::vector<Box> walls;
  double px, py;
  core::HeldDirs held;
  double x, y, out_px, out_py;  // expected position after any slide, and the move
  bool hmeet, vmeet, dmeet;
};

// The leader's footprint is a 28 x 24 box at (x, y); it starts at (10, 0) with speed 4.
core::WallMove run_case(const WallCase& c) {
  core::WallMove m{10, 0, c.px, c.py};
  core::resolve_walls(m, 4, c.held, [&](double x, double y) {
    for (const Box& w : c.walls)
      if (x < w.r && w.l < x + 28 && y < w.b && w.t < y + 24) return false;
    return true;
  });
  return m;
}

TEST(WallMove, SlidesPastCornersAndShortensAgainstWalls) {
  const core::HeldDirs right{false, true, false, false}, right_down{false, true, false, true};
  const core::HeldDirs up{false, false, true, false}, up_right{false, true, true, false};
  const core::HeldDirs down_right{false, true, false, true};
  const Box ledge_below{40, 21, 80, 61};  // overlaps the footprint's lowest 3 rows
  const Box ledge_above{40, -40, 80, 3};  // overlaps its top 3 rows
  const Box corner_up{35, -40, 75, -2};   // overlaps its right 3 columns, just above
  const std::vector<WallCase> cases = {
      // The largest nudge up to the speed is taken, and the full horizontal move is kept.
      {"ledge below: slides up", {ledge_below}, 4, 0, right, 10, -4, 4, 0, true, false, true},
      {"ledge below, down held: no slide, move shortened",
       {ledge_below},
       4,
       4,
       right_down,
       10,
       0,
       2,
       4,
       true,
       false,
       true},
      // Within one size of nudge, up is tried before down.
      {"ledge above: slides down", {ledge_above}, 4, 0, right, 10, 4, 4, 0, true, false, true},
      {"corner above: slides left", {corner_up}, 0, -4, up, 6, 0, 0, -4, false, true, true},
      {"corner above, right held: no slide, move shortened",
       {corner_up},
       4,
       -4,
       up_right,
       10,
       0,
       4,
       -2,
       false,
       true,
       true},
      {"diagonal into a corner: both shrink together",
       {{40, 26, 80, 60}},
       4,
       4,
       down_right,
       10,
       0,
       2,
       2,
       false,
       false,
       true},
      {"wall across the way: no move", {{38, -100, 78, 100}}, 4, 0, right, 10, 0, 0, 0, true, false, true},
      {"open floor", {}, 4, 4, down_right, 10, 0, 4, 4, false, false, false},
  };
  for (const WallCase& c : cases) {
    SCOPED_TRACE(c.name);
    core::WallMove m = run_case(c);
    EXPECT_EQ(m.x, c.x);
    EXPECT_EQ(m.y, c.y);
    EXPECT_EQ(m.px, c.out_px);
    EXPECT_EQ(m.py, c.out_py);
    EXPECT_EQ(m.hmeet, c.hmeet);
    EXPECT_EQ(m.vmeet, c.vmeet);
    EXPECT_EQ(m.dmeet, c.dmeet);
  }
}

TEST(RunSpeed, BonusGrowsWithUnbrokenRunning) {
  struct {
    double darkzone, runtimer, bonus;
  } cases[] = {
      {0, 0, 1}, {0, 10, 1}, {0, 11, 2}, {0, 60, 2}, {0, 61, 3},
      {1, 0, 2}, {1, 10, 2}, {1, 11, 4}, {1, 60, 4}, {1, 61, 5},
  };
  for (const auto& c : cases)
    EXPECT_EQ(core::run_bonus(c.darkzone, c.runtimer), c.bonus) << c.darkzone << " " << c.runtimer;
}

TEST(WalkCycle, AdvancesWhileMovingAndSnapsToTheQuarterEndOnStop) {
  core::WalkAnim w;
  double frame = 0;
  std::vector<double> frames;
  for (int i = 0; i < 16; ++i) frames.push_back(frame = core::walk_step(w, true, false, frame));
  // 1.5 per step: frame 1 from the 7th step (10.5), 2 from the 14th (21).
  EXPECT_EQ(frames[5], 0);
  EXPECT_EQ(frames[6], 1);
  EXPECT_EQ(frames[13], 2);
  EXPECT_DOUBLE_EQ(w.walktimer, 24);
  // Stopping: the timer coasts while the buffer is above 3 (three more steps), holds, and
  // once the buffer is spent shows frame 0 with the timer at its quarter's end.
  std::vector<double> coast;
  for (int i = 0; i < 9; ++i) coast.push_back(frame = core::walk_step(w, false, false, frame));
  EXPECT_DOUBLE_EQ(coast[2], 2);  // timer 28.5 after three coasting steps
  EXPECT_EQ(coast[6], 2);         // buffer 0.75: still the last frame
  EXPECT_EQ(coast[7], 0);         // buffer 0: stopped
  EXPECT_DOUBLE_EQ(w.walktimer, 29.5);
  // Running doubles the rate and the cycle wraps at 40.
  core::WalkAnim r;
  r.walktimer = 38;
  EXPECT_EQ(core::walk_step(r, true, true, 3), 0);
  EXPECT_DOUBLE_EQ(r.walktimer, 1);
}

}  // namespace
