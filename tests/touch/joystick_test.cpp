// The joystick layout end to end: defaults and its keys, the arrow keys by band, the knob,
// the buttons (C presses Backspace), and the keys after the switch and at the next room start.
#include "tests/frontend/flow.h"
#include "tests/touch/touch_e2e.h"

namespace {

using namespace touch_e2e;

TEST(Joystick, StartsWithItsDefaultsAndRegistersItsKeys) {
  Game g;
  joystick_game(g);
  g.keys(touch_screen());
  auto r = run_dumps(g, {1, kFixture + 20});
  ASSERT_EQ(r.status, 0) << r.err;
  for (long f : {1L, kFixture + 20}) {
    const Json s = g.state_at(f);
    const Json l = layout(s);
    ASSERT_FALSE(l.is_null()) << f;
    const std::pair<const char*, double> want[] = {
        {"zx", 404},
        {"zy", 338},
        {"xx", 488},
        {"xy", 294},
        {"cx", 573},
        {"cy", 253},
        {"f2x", 5},
        {"f2y", 5},
        {"hx", 556},
        {"hy", 5},
        {"analog_posx", -42},
        {"analog_posy", 232.5},
        {"button_scale", 3},
        {"analog_scale", 3.5},
        {"joystick_type", 0},
        {"controls_opacity", 0.5},
        {"settx", -50},
        {"setty", 5},
        {"edit", 0},
        {"active_key", -1},
        {"black_fade", 0},
        {"text_black_fade", 0},
        {"analog_center_x", -42 + 9 * 3.5},
        {"analog_center_y", 232.5 + 9 * 3.5},
    };
    for (const auto& [name, v] : want) EXPECT_EQ(l[name].num(), v) << name << " at " << f;
    for (const char* live : {"virtual_key_zp", "virtual_key_xp", "virtual_key_cp", "virtual_key_analogp",
                             "virtual_key_z", "virtual_key_x", "virtual_key_c", "virtual_key_up", "virtual_key_right",
                             "virtual_key_left", "virtual_key_down", "virtual_key_analog", "virtual_key_settings"})
      EXPECT_GE(l[live].num(), 0) << live;
    for (const char* off :
         {"virtual_key_hp", "virtual_key_restartp", "virtual_key_h", "virtual_key_restart", "virtual_key_keyboard"})
      EXPECT_EQ(l[off].num(), -1) << off << ": its switch is off";
    EXPECT_EQ(first(s, "MobileControls")["depth"].num(), 0);
  }
  EXPECT_FALSE(g.exists("touchconfig.ini")) << "nothing is written until the editor is left";
}

TEST(Joystick, WithoutATouchScreenHoldsNoKeysUntilAFingerShowsOne) {
  Game g;
  joystick_game(g);
  const long t = kFixture + 20;
  g.keys(std::to_string(kFixture + 4) + " tap Backspace\n" + touch_screen(t));
  auto r = run_dumps(g, {kFixture + 4, t - 1, t});
  ASSERT_EQ(r.status, 0) << r.err;
  const char* keys[] = {"virtual_key_zp", "virtual_key_z",      "virtual_key_c",
                        "virtual_key_up", "virtual_key_analog", "virtual_key_settings"};
  // The layer's state stays as saved, and Backspace still writes it; the layout only waits.
  for (long f : {kFixture + 4, t - 1}) {
    const Json l = layout(g.state_at(f));
    ASSERT_FALSE(l.is_null()) << f;
    for (const char* k : keys) EXPECT_EQ(l[k].num(), -1) << k << " at " << f;
  }
  EXPECT_EQ(g.state_at(t)["global"]["ui_state"].num(), 3);
  EXPECT_EQ(eng::IniFile::parse(g.read("mobile_config.ini")).read_real("UI", "state", 0), 3);
  // The first finger registers every key a room start would, the settings button included.
  for (const char* k : keys) EXPECT_GE(layout(g.state_at(t))[k].num(), 0) << k;
}

TEST(Joystick, PressesArrowKeysByBandAndTheButtonsKeys) {
  // The base spans x -42..164.5 and y 232.5..439; the bands reach 157.5 outside and 68.86 in.
  const std::vector<TouchCase> cases = {
      {61, 335, {}, "the middle of the base presses nothing"},
      {61, 250, {up}, "up band inside the base"},
      {61, 80, {up}, "up band above the base"},
      {150, 335, {right}, "right band"},
      {-100, 335, {left}, "left band, off the picture"},
      {61, 420, {down}, "down band"},
      {10, 250, {up, left}, "upper left corner"},
      {150, 250, {up, right}, "upper right corner"},
      {150, 420, {down, right}, "lower right corner"},
      {10, 420, {down, left}, "lower left corner"},
      {330, 335, {}, "beyond the bands"},
      {61, 70, {}, "above the bands"},
      {444, 380, {confirm}, "Z"},
      {528, 336, {cancel}, "X"},
  };
  Game g;
  joystick_game(g);
  expect_slots_per_touch(g, cases, 0);
}

TEST(Joystick, TheKnobFollowsTouch0WithinTheBaseOnly) {
  Game g;
  joystick_game(g);
  const long t = kFixture + 4;
  const double rest_x = -42 + 9 * 3.5, rest_y = 232.5 + 9 * 3.5;
  g.keys(touch_screen() + touch(t, "down", 0, 100, 300) + touch(t + 2, "move", 0, 100, 130) +
         touch(t + 4, "move", 0, 250, 300) + touch(t + 6, "up", 0, 250, 300) +
         // Touch 0 rests on Z while touch 1 steers: the arrows follow touch 1, the knob does not.
         touch(t + 10, "down", 0, 444, 380) + touch(t + 10, "down", 1, 61, 250) + touch(t + 12, "up", 1, 61, 250) +
         touch(t + 12, "up", 0, 444, 380));
  auto r = run_dumps(g, {t, t + 2, t + 4, t + 6, t + 10});
  ASSERT_EQ(r.status, 0) << r.err;
  auto knob = [&](long f) {
    const Json l = layout(g.state_at(f));
    return std::make_pair(l["analog_center_x"].num(), l["analog_center_y"].num());
  };
  EXPECT_EQ(knob(t), std::make_pair(100 - 21 * 3.5, 300 - 21 * 3.5));
  EXPECT_EQ(knob(t + 2), std::make_pair(100 - 21 * 3.5, 300 - 21 * 3.5)) << "y above the base keeps the last y";
  EXPECT_EQ(knob(t + 4), std::make_pair(100 - 21 * 3.5, 300 - 21 * 3.5)) << "x right of the base keeps the last x";
  EXPECT_EQ(knob(t + 6), std::make_pair(rest_x, rest_y)) << "at rest once the joystick is let go";
  EXPECT_EQ(held(g.state_at(t + 10)), (std::vector<int>{up, confirm}));
  // Touch 0's x lies outside the base: the knob keeps its x; its y lies within, and is followed.
  EXPECT_EQ(knob(t + 10), std::make_pair(rest_x, 380 - 21 * 3.5));
}

TEST(Joystick, TheCButtonPressesBackspaceAndStartsTheFight) {
  // The tap works alike after an earlier finger and as the run's first touch, the one that shows
  // the machine has a touch screen.
  for (bool earlier : {true, false}) {
    SCOPED_TRACE(earlier ? "after an earlier touch" : "as the first touch");
    Game g;
    g.write("mobile_config.ini", "[UI]\nstate=3\n");
    const long b = flow::kSetupFast + 20;
    g.keys((earlier ? touch_screen() : "") + flow::fast_keys() + tap(b, 0, 610, 290));
    auto r = run_dumps(g, {b});
    ASSERT_EQ(r.status, 0) << r.err;
    const Json s = g.state_at(b);
    EXPECT_EQ(s["room"].str(), "room_DARKempty");
    EXPECT_EQ(first(s, "SetupRoom")["fields"]["done"].num(), 2);
    EXPECT_EQ(s["global"]["ui_state"].num(), 3);
  }
}

TEST(Joystick, AfterTheSwitchTheButtonsWorkAtOnceAndTheSettingsButtonFromTheNextRoom) {
  Game g;
  g.fixture("fixture_touch");
  // Backspace in the boot room switches the layer on; the fixture room starts at frame 32.
  g.keys(touch_screen() + "10 tap Backspace\n" + tap(14, 0, 444, 380) + tap(18, 0, -30, 30) +
         tap(kFixture + 4, 0, -30, 30));
  auto r = run_dumps(g, {10, 14, 19, kFixture + 4});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(layout(g.state_at(10))["virtual_key_settings"].num(), -1);
  EXPECT_GE(layout(g.state_at(10))["virtual_key_z"].num(), 0);
  EXPECT_EQ(held(g.state_at(14)), (std::vector<int>{confirm}));
  EXPECT_EQ(layout(g.state_at(19))["edit"].num(), 0) << "the settings button is not registered yet";
  EXPECT_EQ(layout(g.state_at(kFixture + 4))["edit"].num(), 1);
}

}  // namespace
