// The joystick layout's editor end to end: opening, stepping and saving with the settings key,
// the fades, dragging controls, the rows' rules, the reset, and the layout file read back.
#include <sstream>

#include "tests/touch/touch_e2e.h"

namespace {

using namespace touch_e2e;

// The button's corner stands at x -50, y 5, so its touches have a negative x: they land left of
// the picture's edge.
constexpr double kSetX = -30, kSetY = 30;  // inside the settings button

// The keys of a file's "CONFIG" section, in the file's order.
std::vector<std::string> config_keys(const std::string& text) {
  std::vector<std::string> keys;
  std::istringstream in(text);
  std::string line;
  bool in_config = false;
  while (std::getline(in, line)) {
    // rfind from position 0 is a prefix test, so a carriage return after the bracket does no harm.
    // Any other section header ends the collecting. Repeated keys stay in the list, so a key
    // written twice would fail the comparison below.
    if (!line.empty() && line[0] == '[') in_config = line.rfind("[CONFIG]", 0) == 0;
    else if (in_config && line.find('=') != std::string::npos) keys.push_back(line.substr(0, line.find('=')));
  }
  return keys;
}

TEST(Editor, OpensStepsAndSavesWithTheSettingsKey) {
  Game g;
  joystick_game(g);
  const long t = kFixture + 4;
  // The settings taps at t, t+30 and t+40 take edit through 1, 2 and 0. The same tap on Z is made
  // once with the editor open and once after it has closed.
  g.keys(touch_screen() + tap(t, 0, kSetX, kSetY) + tap(t + 12, 0, 444, 380) + tap(t + 30, 0, kSetX, kSetY) +
         tap(t + 40, 0, kSetX, kSetY) + tap(t + 50, 0, 444, 380));
  auto r = run_dumps(g, {t - 1, t, t + 9, t + 12, t + 20, t + 30, t + 39, t + 40, t + 50, t + 60});
  ASSERT_EQ(r.status, 0) << r.err;
  const Json open = layout(g.state_at(t));
  EXPECT_EQ(open["edit"].num(), 1);
  // The fade takes its first step in the very frame of the press: 0.04 a frame reaches 0.4 at t+9,
  // the tenth step, and the text's 0.09 reaches 0.9 with it.
  EXPECT_NEAR(open["black_fade"].num(), 0.04, 1e-9);
  EXPECT_NEAR(open["text_black_fade"].num(), 0.09, 1e-9);
  EXPECT_EQ(open["virtual_key_z"].num(), -1) << "no game keys in the editor";
  EXPECT_EQ(open["virtual_key_up"].num(), -1);
  EXPECT_GE(open["virtual_key_zp"].num(), 0) << "the handle keys stay";
  EXPECT_NEAR(layout(g.state_at(t + 9))["black_fade"].num(), 0.4, 1e-9);
  EXPECT_NEAR(layout(g.state_at(t + 9))["text_black_fade"].num(), 0.9, 1e-9);
  // Compared exactly, unlike the sums above: past the tenth step the fades must rest on their
  // ceilings, without overshoot or rounding residue.
  EXPECT_EQ(layout(g.state_at(t + 20))["black_fade"].num(), 0.4);
  EXPECT_EQ(layout(g.state_at(t + 20))["text_black_fade"].num(), 0.9);
  // The tap at t+50 presses confirm from this same point, so the empty list here is the editor's
  // doing and not a missed button.
  EXPECT_TRUE(held(g.state_at(t + 12)).empty()) << "touching Z in the editor presses no game key";
  EXPECT_EQ(layout(g.state_at(t + 30))["edit"].num(), 2);
  // The third press saves every key, changed or not, and brings the game keys back.
  const Json saved = layout(g.state_at(t + 40));
  EXPECT_EQ(saved["edit"].num(), 0);
  EXPECT_GE(saved["virtual_key_z"].num(), 0);
  // One step down from 0.4, taken in the frame of the save itself.
  EXPECT_NEAR(saved["black_fade"].num(), 0.36, 1e-9) << "the fade falls from the save on";
  EXPECT_EQ(
      config_keys(g.read("touchconfig.ini")),
      (std::vector<std::string>{"zx", "zy", "xx", "xy", "cx", "cy", "f2x", "f2y", "hx", "hy", "analog_posx",
                                "analog_posy", "button_scale", "analog_scale", "joystick_type", "controls_opacity"}));
  EXPECT_EQ(held(g.state_at(t + 50)), (std::vector<int>{confirm}));
  EXPECT_EQ(layout(g.state_at(t + 60))["black_fade"].num(), 0);
  EXPECT_EQ(layout(g.state_at(t + 60))["text_black_fade"].num(), 0);
}

TEST(Editor, APhysicalKey92OpensItToo) {
  Game g;
  joystick_game(g);
  // touch_screen() is needed even for a physical key, because the layout registers no keys until a
  // finger has shown that there is a touch screen.
  g.keys(touch_screen() + std::to_string(kFixture + 4) + " tap Right GUI\n");
  auto r = run_dumps(g, {kFixture + 4});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(layout(g.state_at(kFixture + 4))["edit"].num(), 1);
}

TEST(Editor, DragsControlsAndSavesTheirNewPlaces) {
  Game g;
  joystick_game(g);
  const long t = kFixture + 4;
  const long z = t + 3, j = t + 30;
  // A drag of 20 steps goes down at z and lifts at z+21, one of 10 lifts at j+11. The two later
  // settings taps bring edit to 2 and then 0, which writes the file before the taps that try Z's
  // old and new places.
  g.keys(touch_screen() + tap(t, 0, kSetX, kSetY) + drag(z, 444, 380, 500, 150, 20) + drag(j, 61, 335, 161, 335, 10) +
         tap(j + 20, 0, kSetX, kSetY) + tap(j + 23, 0, kSetX, kSetY) + tap(j + 30, 0, 500, 150) +
         tap(j + 33, 0, 444, 380));
  auto r = run_dumps(g, {z, z + 5, z + 21, j, j + 11, j + 30, j + 33});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(layout(g.state_at(z))["active_key"].num(), 125);
  EXPECT_EQ(layout(g.state_at(z + 5))["active_key"].num(), 125);
  const Json dropped = layout(g.state_at(z + 21));
  EXPECT_EQ(dropped["active_key"].num(), -1);
  // The control is hung centred under the finger, whatever point it was grabbed by. Z was touched
  // 40 right of and 42 below its corner; keeping that offset would give 460 and 108, not 459.5 and
  // 112.5.
  EXPECT_EQ(dropped["zx"].num(), 500 - 13.5 * 3);
  EXPECT_EQ(dropped["zy"].num(), 150 - 12.5 * 3);
  EXPECT_EQ(layout(g.state_at(j))["active_key"].num(), 93);
  const Json moved = layout(g.state_at(j + 11));
  // Half of the 59-pixel base at scale 3.5 is 103.25, so the corner lands at 57.75, 231.75.
  EXPECT_EQ(moved["analog_posx"].num(), 161 - 29.5 * 3.5);
  EXPECT_EQ(moved["analog_posy"].num(), 335 - 29.5 * 3.5);
  EXPECT_EQ(moved["xx"].num(), 488) << "only the dragged controls move";
  eng::IniFile f = eng::IniFile::parse(g.read("touchconfig.ini"));
  // Halves and quarters are exact both in binary and in two decimals, so the trip through the
  // file's text can be checked without a tolerance.
  EXPECT_EQ(f.read_real("CONFIG", "zx", 0), 500 - 13.5 * 3);
  EXPECT_EQ(f.read_real("CONFIG", "analog_posx", 0), 161 - 29.5 * 3.5);
  EXPECT_EQ(held(g.state_at(j + 30)), (std::vector<int>{confirm})) << "Z presses at its new place";
  EXPECT_TRUE(held(g.state_at(j + 33)).empty()) << "and no longer at the old one";

  // The next start reads the saved layout.
  Game again;
  joystick_game(again);
  again.write("touchconfig.ini", g.read("touchconfig.ini"));
  // This run has no key script: the positions come from the file alone, before any finger.
  auto r2 = run_dumps(again, {kFixture});
  ASSERT_EQ(r2.status, 0) << r2.err;
  EXPECT_EQ(layout(again.state_at(kFixture))["zx"].num(), 500 - 13.5 * 3);
  EXPECT_EQ(layout(again.state_at(kFixture))["analog_posy"].num(), 335 - 29.5 * 3.5);
}

TEST(Editor, RowsStepTheirValuesWithinTheirRulesAndResetRestoresTheDefaults) {
  Game g;
  joystick_game(g);
  // The scales and the opacity start at or one step above their floors, so one or two presses
  // reach them. zx differs from its default of 404 so that the reset shows.
  g.write("touchconfig.ini",
          "[CONFIG]\nbutton_scale=1.1\nanalog_scale=1\njoystick_type=0\ncontrols_opacity=0.15\nzx=100\n");
  const double minus = 455, plus = 546;
  // Rows stand at y 75, 121, 167 and 213, 18 high; the reset button at x 241-399, y 412.25-436.25.
  struct Step {
    double x, y;
    const char* value;
    double want;
  };
  // The steps build on one another, so their order matters: the opacity goes 0.15, 0.1, 0.1, 0.15.
  // The taps at 469.5, 213 and 531.5, 231 lie just inside a button; the three after them fall
  // between the buttons, right of plus and below the row, and must change nothing.
  const Step steps[] = {
      {minus, 84, "button_scale", 1.0},       {minus, 84, "button_scale", 1.0},
      {plus, 84, "button_scale", 1.1},        {minus, 130, "analog_scale", 1},
      {plus, 130, "analog_scale", 1.1},       {minus, 176, "joystick_type", 0},
      {plus, 176, "joystick_type", 1},        {plus, 176, "joystick_type", 1},
      {minus, 176, "joystick_type", 0},       {minus, 222, "controls_opacity", 0.1},
      {minus, 222, "controls_opacity", 0.1},  {plus, 222, "controls_opacity", 0.15},
      {469.5, 213, "controls_opacity", 0.1},  {531.5, 231, "controls_opacity", 0.15},
      {500, 222, "controls_opacity", 0.15},   {561.6, 222, "controls_opacity", 0.15},
      {455, 231.5, "controls_opacity", 0.15}, {320, 424, "zx", 404},
  };
  const long t = kFixture + 4;
  std::string script = tap(t, 0, kSetX, kSetY);
  std::vector<long> at;
  long f = t + 3;
  for (const Step& s : steps) {
    // Each tap lifts after one frame and leaves another free before the next, so every step is a
    // press of its own.
    script += tap(f, 0, s.x, s.y);
    at.push_back(f);
    f += 3;
  }
  g.keys(touch_screen() + script);
  auto r = run_dumps(g, at);
  ASSERT_EQ(r.status, 0) << r.err;
  f = t + 3;
  int i = 0;
  for (const Step& s : steps) {
    EXPECT_NEAR(layout(g.state_at(f))[s.value].num(), s.want, 1e-9) << "step " << i << ": " << s.value;
    f += 3;
    ++i;
  }
  // The loop leaves f one step too far; f - 3 is the frame of the last step, the reset.
  const Json reset = layout(g.state_at(f - 3));
  for (const auto& [name, v] : std::vector<std::pair<const char*, double>>{
           {"button_scale", 3}, {"analog_scale", 3.5}, {"joystick_type", 0}, {"controls_opacity", 0.5}})
    EXPECT_EQ(reset[name].num(), v) << name << " after the reset";
  EXPECT_EQ(reset["edit"].num(), 1) << "the reset saves nothing and keeps the editor open";
}

TEST(Editor, TheOpacityStepsToItsCeilingAndTheScaleHasNone) {
  Game g;
  joystick_game(g);
  const long t = kFixture + 4;
  std::string script = tap(t, 0, kSetX, kSetY);
  // From the default 0.5, ten presses of 0.05 reach 1 and two more try to pass it. The last lifts
  // at t+37, before the dump at t+40.
  for (int i = 0; i < 12; ++i) script += tap(t + 3 + 3 * i, 0, 546, 222);
  // Eighty presses of 0.1 take the scale from 3 to 11. The limit of 10 in the layout file's cases
  // applies to values read, not to these steps.
  for (int i = 0; i < 80; ++i) script += tap(t + 40 + 3 * i, 0, 546, 84);
  g.keys(touch_screen() + script);
  auto r = run_dumps(g, {t + 40, t + 40 + 240});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NEAR(layout(g.state_at(t + 40))["controls_opacity"].num(), 1, 1e-9);
  EXPECT_NEAR(layout(g.state_at(t + 280))["button_scale"].num(), 11, 1e-9);
}

TEST(LayoutFile, HostileValuesAreClampedAndMissingOnesKeepTheirDefaults) {
  struct Case {
    const char* file;
    const char* value;
    double want;
  };
  // A position may leave a quarter of the control in the picture: zx stops at 640 - 20.25 =
  // 619.75. The limit uses the scale in force, so analog_posy with a scale of 2 in the file stops
  // at 450.5. Unreadable numbers and nan give the default, a joystick type other than 0 or 1 gives
  // 0 rather than the nearest, and of a repeated key the last wins, byte order mark and CRLF
  // notwithstanding.
  const Case cases[] = {
      {"[CONFIG]\nzx=100\n", "zx", 100},
      {"[CONFIG]\nzx=100\n", "zy", 338},
      {"[CONFIG]\nzx=abc\n", "zx", 404},
      {"[CONFIG]\nzx=nan\n", "zx", 404},
      {"[OTHER]\nzx=100\n", "zx", 404},
      {"[CONFIG]\nbutton_scale=0.2\n", "button_scale", 1},
      {"[CONFIG]\nbutton_scale=-5\n", "button_scale", 1},
      {"[CONFIG]\nbutton_scale=1e300\n", "button_scale", 10},
      {"[CONFIG]\nanalog_scale=1e308\n", "analog_scale", 10},
      {"[CONFIG]\njoystick_type=7\n", "joystick_type", 0},
      {"[CONFIG]\njoystick_type=0.5\n", "joystick_type", 0},
      {"[CONFIG]\njoystick_type=1\n", "joystick_type", 1},
      {"[CONFIG]\ncontrols_opacity=0\n", "controls_opacity", 0.1},
      {"[CONFIG]\ncontrols_opacity=5\n", "controls_opacity", 1},
      {"[CONFIG]\nzx=100000\n", "zx", 640 - 0.25 * 27 * 3},
      {"[CONFIG]\nzy=-99999\n", "zy", -0.75 * 29 * 3},
      {"[CONFIG]\nanalog_posx=-1e9\n", "analog_posx", -0.75 * 59 * 3.5},
      {"[CONFIG]\nanalog_posy=1e9\nanalog_scale=2\n", "analog_posy", 480 - 0.25 * 59 * 2},
      {"\xEF\xBB\xBF[CONFIG]\r\nzx=1\r\nzx=2\r\n", "zx", 2},
  };
  for (const Case& c : cases) {
    Game g;
    joystick_game(g);
    g.write("touchconfig.ini", c.file);
    auto r = run_dumps(g, {kFixture});
    ASSERT_EQ(r.status, 0) << c.file << r.err;
    EXPECT_EQ(layout(g.state_at(kFixture))[c.value].num(), c.want) << c.file;
  }
}

TEST(LayoutFile, AControlPushedOffScreenStaysWithinReach) {
  Game g;
  joystick_game(g);
  g.write("touchconfig.ini", "[CONFIG]\nzx=100000\nzy=100000\n");
  // Z is held at 619.75, 458.25, which leaves a corner of about 20 by 22 pixels in the picture;
  // this tap falls in it.
  g.keys(touch_screen() + tap(kFixture + 4, 0, 630, 470));
  auto r = run_dumps(g, {kFixture + 4});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(held(g.state_at(kFixture + 4)), (std::vector<int>{confirm}));
}

}  // namespace
