// The touch controller end to end: the switches, "mobile_config.ini" read at start and written
// on every Backspace, the one-way switch to the joystick layout, and hostile state files.
#include "tests/frontend/flow.h"
#include "tests/touch/touch_e2e.h"

namespace {

using namespace touch_e2e;
using testsupport::instances_of;

TEST(TouchController, SetsItsSwitchesAndStartsWithoutALayout) {
  Game g;
  auto r = g.run(args(40, {1, 40}, g));
  ASSERT_EQ(r.status, 0) << r.err;
  const Json s1 = g.state_at(1);
  const Json& gl = s1["global"];
  EXPECT_EQ(gl["ui_state"].num(), 1);
  for (const char* off : {"mobile_f2", "mobile_heal", "mobile_prioritize_display", "mobile_room_speed_keep_60",
                          "Android_System_Keyboard"})
    EXPECT_EQ(gl[off].num(), 0) << off;
  EXPECT_EQ(gl["mobile_cn"].num(), 1);
  EXPECT_EQ(gl["add_mobilekey"].num(), 1);
  EXPECT_EQ(gl["joystick_font"].num(), 0) << "no font_lintu: font 0";
  auto c = instances_of(g.state_at(1), "mb_cont_mobile");
  ASSERT_EQ(c.size(), 1u);
  EXPECT_EQ(c[0]["depth"].num(), 0);
  EXPECT_EQ(instances_of(g.state_at(40), "mb_cont_mobile").size(), 1u) << "outlives the boot room";
  EXPECT_TRUE(instances_of(g.state_at(40), "MobileControls").empty());
  EXPECT_TRUE(instances_of(g.state_at(40), "MobileKey").empty()) << "the game never creates the fixed layout";
  EXPECT_FALSE(g.exists("mobile_config.ini")) << "nothing is written before Backspace";
}

TEST(TouchController, FirstBackspaceSwitchesToTheJoystickAndSavesState3) {
  Game g;
  g.keys("40 tap Backspace\n60 tap Backspace\n");
  auto r = g.run(args(62, {39, 40, 62}, g));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(g.state_at(39)["global"]["ui_state"].num(), 1);
  auto at = g.state_at(40);
  EXPECT_EQ(at["global"]["ui_state"].num(), 3);
  auto layouts = instances_of(at, "MobileControls");
  ASSERT_EQ(layouts.size(), 1u);
  EXPECT_EQ(layouts[0]["x"].num(), 0);
  EXPECT_EQ(layouts[0]["y"].num(), 0);
  EXPECT_EQ(layouts[0]["depth"].num(), 0);
  // A second press keeps state 3 and the one layout, across the room changes between.
  EXPECT_EQ(instances_of(g.state_at(62), "MobileControls").size(), 1u);
  EXPECT_EQ(g.state_at(62)["global"]["ui_state"].num(), 3);
  eng::IniFile f = eng::IniFile::parse(g.read("mobile_config.ini"));
  EXPECT_EQ(f.read_real("UI", "state", 0), 3);
}

TEST(TouchController, ReadsTheStateAtStartAndRewritesItOnEveryBackspace) {
  struct Case {
    const char* file;
    double start;   // ui_state after the boot's creation
    bool layout;    // the joystick layout from the start
    bool switches;  // Backspace creates the layout
  };
  const Case cases[] = {
      {"[UI]\nstate=3\n", 3, true, false},
      {"[UI]\nstate=2\n", 2, false, true},
      {"[UI]\nstate=1\n", 1, false, true},
      // Any other whole number is kept: Backspace switches nothing and writes it back.
      {"[UI]\nstate=0\n", 0, false, false},
      {"[UI]\nstate=7\n", 7, false, false},
      {"[UI]\nstate=-3\n", -3, false, false},
      {"[UI]\nstate=1e308\n", 1e308, false, false},
      // What is no whole number reads as 1.
      {"[UI]\nstate=2.5\n", 1, false, true},
      {"[UI]\nstate=nan\n", 1, false, true},
      {"[UI]\nstate=three\n", 1, false, true},
      {"\xEF\xBB\xBF[UI]\r\nstate=3\r\n", 3, true, false},
      {"[UI]\nstate=3\nstate=2\n", 2, false, true},
      {"\x01\x02\xff garbage [[[ ===\n", 1, false, true},
  };
  for (const Case& c : cases) {
    Game g;
    g.write("mobile_config.ini", c.file);
    g.keys("40 tap Backspace\n");
    auto r = g.run(args(41, {1, 39, 40}, g));
    ASSERT_EQ(r.status, 0) << c.file << r.err;
    EXPECT_EQ(g.state_at(1)["global"]["ui_state"].num(), c.start) << c.file;
    EXPECT_EQ(instances_of(g.state_at(39), "MobileControls").size(), c.layout ? 1u : 0u) << c.file;
    const double after = c.switches || c.start == 3 ? 3 : c.start;
    EXPECT_EQ(g.state_at(40)["global"]["ui_state"].num(), after) << c.file;
    EXPECT_EQ(instances_of(g.state_at(40), "MobileControls").size(), after == 3 ? 1u : 0u) << c.file;
    eng::IniFile f = eng::IniFile::parse(g.read("mobile_config.ini"));
    EXPECT_EQ(f.read_real("UI", "state", 0), after) << c.file << " is written back";
  }
}

TEST(TouchController, TheFirstBackspaceInTheSetupRoomAlsoStartsTheFight) {
  Game g;
  const long b = flow::kSetupFast + 20;
  g.keys(flow::fast_keys() + std::to_string(b) + " tap Backspace\n");
  auto r = g.run(args(b, {b}, g));
  ASSERT_EQ(r.status, 0) << r.err;
  auto at = g.state_at(b);
  EXPECT_EQ(at["room"].str(), "room_DARKempty");
  EXPECT_EQ(first(at, "SetupRoom")["fields"]["done"].num(), 2) << "the setup room leaves for the fight";
  EXPECT_EQ(at["global"]["ui_state"].num(), 3);
  EXPECT_EQ(instances_of(at, "MobileControls").size(), 1u);
}

TEST(TouchController, ThePressedLayoutDoesNotMakeASecondOneAfterARestart) {
  // The restart fixture boots the program again: the controller and its layout come anew, once.
  Game g;
  g.write("mobile_config.ini", "[UI]\nstate=3\n");
  g.fixture("fixture_restart");
  auto r = g.run(args(70, {70}, g));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(instances_of(g.state_at(70), "mb_cont_mobile").size(), 1u);
  EXPECT_EQ(instances_of(g.state_at(70), "MobileControls").size(), 1u);
}

}  // namespace
