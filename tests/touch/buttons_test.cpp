// The arrow-button layout end to end: its keys (C presses C and never Backspace), the gaps and
// overlaps of its arrows, its three-row editor, and its own file, independent of the joystick's.
#include <sstream>

#include "tests/touch/touch_e2e.h"

namespace {

using namespace touch_e2e;

// Returns a copy, so the fields stay usable after the state they came from is gone.
Json buttons(const Json& state) { return first(state, "MobileControlsButton")["fields"]; }

// Call this before the run, since the fixture is what puts the arrow-button layout in the game.
void buttons_game(Game& g) { g.fixture("fixture_touch_buttons"); }

// The points follow from the rectangles below: (65, 285) lies in up (x 59 to 153.5, y 194 to
// 295.5) and in left (x -22 to 72.5, y 275 to 376.5), while (100, 320) falls below up, above down
// and between left and right.
TEST(ArrowButtons, PressTheirKeysAndCPressesC) {
  // Arrows of 94.5 x 101.5: up at (59, 194), left (-22, 275), right (140, 275), down (59, 356).
  const std::vector<TouchCase> cases = {
      {100, 240, {up}, "up"},
      {20, 330, {left}, "left, partly off the picture"},
      {190, 330, {right}, "right"},
      {100, 420, {down}, "down"},
      {100, 320, {}, "between the arrows nothing"},
      {65, 285, {up, left}, "where up and left overlap, both"},
      {444, 380, {confirm}, "Z"},
      {528, 336, {cancel}, "X"},
      {610, 290, {menu}, "C is the key C, the menu slot"},
  };
  Game g;
  buttons_game(g);
  // C never reached Backspace: the touch layer was not switched on.
  const Json last = g.state_at(expect_slots_per_touch(g, cases, 0));
  // A Backspace would leave three traces: ui_state 3, a MobileControls instance and a written
  // mobile_config.ini. Each is checked for here.
  EXPECT_EQ(last["global"]["ui_state"].num(), 1);
  EXPECT_TRUE(testsupport::instances_of(last, "MobileControls").empty());
  EXPECT_FALSE(g.exists("mobile_config.ini"));
  const Json b = buttons(last);
  EXPECT_EQ(b["virtual_key_cp"].num() >= 0 && b["virtual_key_upp"].num() >= 0, true);
  // is_null() is needed because num() on a missing field would read as an ordinary 0.
  EXPECT_TRUE(b["analog_posx"].is_null()) << "no joystick values in this layout";
}

TEST(ArrowButtons, EditorDragsAnArrowStepsThreeRowsAndSavesItsOwnFile) {
  Game g;
  buttons_game(g);
  // Every later frame is counted from these marks. The drag starts at d, and the row taps wait
  // until d + 30 so that the arrow has been dropped by then.
  const long t = kFixture + 4, d = t + 3, rows = d + 30;
  // The drag takes the up arrow from (100, 240) to (300, 100). The row taps are 46 apart in y: 84,
  // 130 and 176 hit the three rows, and 222 tries the place where a fourth would be. The tap at
  // (610, 290) lands on C during editing, and the last one, at (300, 100), comes after the editor
  // has closed.
  g.keys(touch_screen() + tap(t, 0, -30, 30) + drag(d, 100, 240, 300, 100, 20) + tap(rows, 0, 546, 84) +
         tap(rows + 3, 0, 455, 130) + tap(rows + 6, 0, 546, 176) + tap(rows + 9, 0, 546, 222) +
         tap(rows + 12, 0, 610, 290) + tap(rows + 20, 0, -30, 30) + tap(rows + 23, 0, -30, 30) +
         tap(rows + 30, 0, 300, 100));
  auto r = run_dumps(g, {d, d + 22, rows + 9, rows + 12, rows + 23, rows + 30});
  ASSERT_EQ(r.status, 0) << r.err;
  // active_key names the handle being held: 97 while the up arrow is dragged, then -1 once it is
  // let go.
  EXPECT_EQ(buttons(g.state_at(d))["active_key"].num(), 97);
  const Json dropped = buttons(g.state_at(d + 22));
  EXPECT_EQ(dropped["active_key"].num(), -1);
  // The arrow's corner ends up at (252.75, 56.25), which is 47.25 left of the finger and 43.75
  // above it. These products are exact in binary, so plain equality works.
  EXPECT_EQ(dropped["upx"].num(), 300 - 13.5 * 3.5) << "arrows are held by the analog scale";
  EXPECT_EQ(dropped["upy"].num(), 100 - 12.5 * 3.5);
  const Json stepped = buttons(g.state_at(rows + 9));
  // Tenths have no exact double, hence the tolerance. Button scale went up one step from 3, and
  // analog scale went down one from 3.5.
  EXPECT_NEAR(stepped["button_scale"].num(), 3.1, 1e-9);
  EXPECT_NEAR(stepped["analog_scale"].num(), 3.4, 1e-9);
  EXPECT_NEAR(stepped["controls_opacity"].num(), 0.55, 1e-9) << "the third row is the opacity";
  EXPECT_EQ(stepped["joystick_type"].num(), 0) << "no row for the joystick's look";
  EXPECT_EQ(buttons(g.state_at(rows + 12))["active_key"].num(), 94) << "C's handle key is 94";
  EXPECT_EQ(buttons(g.state_at(rows + 23))["edit"].num(), 0);
  EXPECT_FALSE(g.exists("touchconfig.ini")) << "each layout writes only its own file";
  std::vector<std::string> keys;
  std::istringstream in(g.read("touchconfig_button.ini"));
  // Keeps the key names in file order and skips the section header, which has no '='. The
  // comparison below therefore pins the order as well as the set.
  for (std::string line; std::getline(in, line);)
    if (line.find('=') != std::string::npos) keys.push_back(line.substr(0, line.find('=')));
  EXPECT_EQ(keys, (std::vector<std::string>{"zx",
                                            "zy",
                                            "xx",
                                            "xy",
                                            "cx",
                                            "cy",
                                            "f2x",
                                            "f2y",
                                            "hx",
                                            "hy",
                                            "upx",
                                            "upy",
                                            "downx",
                                            "downy",
                                            "leftx",
                                            "lefty",
                                            "rightx",
                                            "righty",
                                            "button_scale",
                                            "analog_scale",
                                            "joystick_type",
                                            "controls_opacity"}));
  EXPECT_EQ(held(g.state_at(rows + 30)), (std::vector<int>{up})) << "up presses at its new place";
}

TEST(ArrowButtons, ReadsItsOwnFileBackAndClampsHostileValues) {
  Game g;
  buttons_game(g);
  // A decoy with different values: the button file sets no button_scale, so a 2 in the result
  // could only have come from here.
  g.write("touchconfig.ini", "[CONFIG]\nzx=10\nbutton_scale=2\n");
  g.write("touchconfig_button.ini",
          "[CONFIG]\nzx=300\nhx=120\nhy=60\nupx=1e9\nupy=-1e9\nleftx=nan\nrightx=200\nanalog_scale=1e300\n"
          "joystick_type=1\ncontrols_opacity=0.01\n");
  auto r = run_dumps(g, {kFixture});
  ASSERT_EQ(r.status, 0) << r.err;
  const Json b = buttons(g.state_at(kFixture));
  EXPECT_EQ(b["zx"].num(), 300);
  EXPECT_EQ(b["button_scale"].num(), 3) << "the joystick's file is not read";
  EXPECT_EQ(b["hx"].num(), 120) << "the heal button's place is kept";
  EXPECT_EQ(b["hy"].num(), 60);
  // 1e300 is cut to the upper limit of 10, and the position limits below are worked out with that
  // clamped scale.
  EXPECT_EQ(b["analog_scale"].num(), 10);
  // At scale 10 an arrow is 270 x 290. The limits keep a quarter of it on the picture: x stops at
  // 640 - 67.5 = 572.5, and y at -217.5.
  EXPECT_EQ(b["upx"].num(), 640 - 0.25 * 27 * 10);
  EXPECT_EQ(b["upy"].num(), -0.75 * 29 * 10);
  // nan is no usable position, so the left arrow stays at its default x.
  EXPECT_EQ(b["leftx"].num(), -22);
  EXPECT_EQ(b["rightx"].num(), 200);
  EXPECT_EQ(b["joystick_type"].num(), 1) << "read and kept, though unused";
  // 0.01 is raised to the lower limit, which keeps the controls from fading out entirely.
  EXPECT_EQ(b["controls_opacity"].num(), 0.1);
}

}  // namespace
