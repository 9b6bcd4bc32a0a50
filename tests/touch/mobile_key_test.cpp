// The fixed layout end to end: keys pressed from touch positions (strips and the pad's arcs),
// one pad per frame, re-pressing under a second finger, and release when the touch lifts.
#include <cmath>

#include "tests/touch/touch_e2e.h"

namespace {

using namespace touch_e2e;

// A point at `dist` from the pad's centre (140, 360) in direction `deg` (counterclockwise).
double px(double deg, double dist = 60) { return 140 + dist * std::cos(deg * M_PI / 180); }
double py(double deg, double dist = 60) { return 360 - dist * std::sin(deg * M_PI / 180); }

TEST(MobileKey, PressesTheKeyOfEachTouchPosition) {
  const std::vector<TouchCase> cases = {
      {600, 440, {confirm}, "Z"},
      {560, 5, {confirm}, "Z owns its whole strip, top included"},
      {559.5, 300, {cancel}, "X"},
      {480, 470, {cancel}, "X from x 480"},
      {400, 100, {menu}, "C from x 400"},
      {140, 360, {right}, "the pad's centre counts as right"},
      {px(0), py(0), {right}, "0 degrees"},
      {px(45), py(45), {right, up}, "45 degrees: a diagonal"},
      {px(67.4), py(67.4), {right, up}, "just inside 67.5"},
      {px(68), py(68), {up}, "68 degrees"},
      {px(90), py(90), {up}, "90 degrees"},
      {px(135), py(135), {up, left}, "135 degrees"},
      {px(180), py(180), {left}, "180 degrees"},
      {px(225), py(225), {down, left}, "225 degrees"},
      {px(270), py(270), {down}, "270 degrees"},
      {px(315), py(315), {down, right}, "315 degrees"},
      {px(300, 300), py(300, 300), {down, right}, "far from the pad: the direction alone counts"},
  };
  // The fixed layout presses keys in its step, so the slots see them one frame later.
  Game g;
  g.fixture("fixture_touch_mobilekey");
  expect_slots_per_touch(g, cases, 1, 2);
}

TEST(MobileKey, MarksHeldKeysAndLetsOnlyTheFirstPadTouchSteer) {
  Game g;
  g.fixture("fixture_touch_mobilekey");
  const long t = kFixture + 4;
  // Touch 1 on the pad's up side, touch 2 on its down side, touch 3 on Z.
  g.keys(touch(t, "down", 1, px(90), py(90)) + touch(t, "down", 2, px(270), py(270)) + touch(t, "down", 3, 620, 400));
  auto r = g.run(args(t + 1, {t, t + 1}, g));
  ASSERT_EQ(r.status, 0) << r.err;
  const Json at = g.state_at(t);
  const Json mk = first(at, "MobileKey");
  ASSERT_FALSE(mk.is_null());
  const Json& f = mk["fields"];
  EXPECT_EQ(f["cu"].num(), 0.5);
  EXPECT_EQ(f["cd"].num(), 1) << "the pad was taken by touch 1";
  EXPECT_EQ(f["cz"].num(), 0.5);
  EXPECT_EQ(f["cx"].num(), 1);
  EXPECT_EQ(f["mk_z_button"].num(), 90);
  EXPECT_EQ(f["mk_c_button"].num(), 67);
  EXPECT_EQ(f["mk_z_color"].num(), 16776960);
  EXPECT_EQ(f["mk_button_alpha"].num(), 0.5);
  EXPECT_EQ(held(g.state_at(t + 1)), (std::vector<int>{up, confirm}));
}

TEST(MobileKey, ASecondFingerOnAHeldKeyKeepsItHeldThroughout) {
  Game g;
  g.fixture("fixture_touch_mobilekey");
  const long t = kFixture + 4;
  g.keys(touch(t, "down", 0, 600, 440) + touch(t + 5, "down", 1, 620, 300) + touch(t + 8, "up", 0, 600, 440) +
         touch(t + 12, "up", 1, 620, 300));
  auto r = g.run(args(t + 14, {t + 1, t + 5, t + 6, t + 7, t + 9, t + 12, t + 13}, g));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(g.state_at(t + 1)["global"]["input_pressed"][confirm].num(), 1);
  for (long f : {t + 5, t + 6, t + 7, t + 9, t + 12}) {
    EXPECT_EQ(g.state_at(f)["global"]["input_held"][confirm].num(), 1) << f;
    EXPECT_EQ(g.state_at(f)["global"]["input_pressed"][confirm].num(), 0) << f;
    EXPECT_EQ(g.state_at(f)["global"]["input_released"][confirm].num(), 0) << f;
  }
  EXPECT_EQ(g.state_at(t + 13)["global"]["input_released"][confirm].num(), 1) << "released once the last finger lifts";
}

}  // namespace

namespace {

TEST(MobileKey, GoesAtTheSwitchToTheJoystickLayoutAndLetsGoOfItsKeys) {
  Game g;
  g.fixture("fixture_touch_mobilekey");
  const long b = kFixture + 4;
  // A finger rests on Z (where the joystick layout has nothing) across the switch.
  g.keys(touch(b - 3, "down", 0, 600, 440) + std::to_string(b) + " tap Backspace\n");
  auto r = g.run(args(b + 2, {b - 1, b, b + 2}, g));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(testsupport::instances_of(g.state_at(b - 1), "MobileKey").size(), 1u);
  EXPECT_EQ(held(g.state_at(b - 1)), (std::vector<int>{confirm}));
  EXPECT_TRUE(testsupport::instances_of(g.state_at(b), "MobileKey").empty());
  EXPECT_EQ(testsupport::instances_of(g.state_at(b), "MobileControls").size(), 1u);
  EXPECT_TRUE(held(g.state_at(b + 2)).empty()) << "Z is not left pressed";
}

}  // namespace
