// The joystick layout drawn over the setup room.
#include "tests/support/picture.h"

#include "tests/frontend/flow.h"
#include "tests/touch/touch_e2e.h"

namespace {

using namespace touch_e2e;

using testsupport::Picture;

Picture shot(bool joystick, bool finger = true) {
  Game g;
  if (joystick) g.write("mobile_config.ini", "[UI]\nstate=3\n");
  const long f = flow::kSetupFast + 30;
  // Touch 0 holds the joystick toward the upper right.
  g.keys(flow::fast_keys() + (finger ? touch(f - 5, "down", 0, 120, 290) : ""));
  auto r = g.run({"--frames", std::to_string(f), "--seed", "7", "--shot", std::to_string(f) + ":" + g.path("p.png")});
  EXPECT_EQ(r.status, 0) << r.err;
  Picture p;
  EXPECT_TRUE(p.load(g.path("p.png")));
  return p;
}

TEST(JoystickPicture, DrawsTheControlsOverTheGameAndLeavesTheRestAlone) {
  Picture with = shot(true);
  Picture without = shot(false);
  ASSERT_EQ(with.w, 640);
  ASSERT_EQ(without.w, 640);
  // Z, X and C at their places (27 x 29 at scale 3), the base from x 0 to 164 and y 232 to 439.
  EXPECT_GT(with.changed(without, 404, 338, 485, 425), 81 * 87 / 2) << "Z";
  EXPECT_GT(with.changed(without, 488, 294, 569, 381), 81 * 87 / 2) << "X";
  EXPECT_GT(with.changed(without, 573, 253, 640, 340), 67 * 87 / 2) << "C";
  EXPECT_GT(with.changed(without, 0, 240, 160, 430), 160 * 190 / 2) << "the joystick";
  // The band at the top is left out: the party menu's cursor follows the joystick's presses.
  EXPECT_EQ(with.changed(without, 200, 80, 640, 240), 0) << "nothing above the buttons";
  // The knob follows the touch toward the upper right: its middle is brighter there than at rest.
  int knob = 0, rest = 0;
  for (int d = -6; d <= 6; ++d) {
    knob += with.sum(120 + d, 290);
    rest += with.sum(61 + d, 400);
  }
  EXPECT_GT(knob, rest);
}

TEST(JoystickPicture, AKeyboardPlayersSavedLayoutStaysOffThePicture) {
  Picture saved = shot(true, false);
  Picture none = shot(false, false);
  ASSERT_EQ(saved.w, 640);
  ASSERT_EQ(none.w, 640);
  EXPECT_EQ(saved.changed(none, 0, 0, 640, 480), 0);
}

}  // namespace
