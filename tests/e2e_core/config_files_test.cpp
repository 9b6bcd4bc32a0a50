/*
 * Boots the game with a settings file in its folder and checks the globals that come of it: `flag`
 * for the options, `input_k` and `input_g` for the controls. Two tests go through tables of file
 * contents, with a new Game for each case so that no file carries over. The other two press keys
 * to show what a binding does in play. The file has to be written before the run, because its
 * values are expected as early as the first frame's dump.
 */
#include "tests/e2e_core/core_e2e.h"

namespace {

using core_e2e::expect_global;
using testsupport::Game;

struct FileCase {
  const char* what;
  const char* file;  // nullptr: no file at all
  // Entries that are 0 do not appear in the dump, so a switch that is off or a volume of 0 shows
  // as an absent key.
  const char* want;  // the whole `flag` object after the boot
};

// Volume keys 0 and 1 set entries 15 and 17, the low-effects switch sets 8 and the auto-run switch
// 11, while 16 stays 1 throughout. Volumes are clamped: 0=7 gives 1, and 1=-3 gives 0, which drops
// entry 17 from the dump.
TEST(ConfigOptions, TableOfFiles) {
  const FileCase cases[] = {
      {"missing file", nullptr, R"({"15": 1, "16": 1, "17": 1})"},
      {"empty file", "", R"({"15": 1, "16": 1, "17": 1})"},
      {"only auto-run", "[自动奔跑]\n0=1\n", R"({"11": 1, "15": 1, "16": 1, "17": 1})"},
      {"every key", "[音量设置]\n0=0.25\n1=0.5\n[低特效]\n0=1\n[自动奔跑]\n0=1\n",
       R"({"8": 1, "11": 1, "15": 0.25, "16": 1, "17": 0.5})"},
      {"volumes kept within 0 to 1", "[音量设置]\n0=7\n1=-3\n", R"({"15": 1, "16": 1})"},
      {"huge volumes", "[音量设置]\n0=1e308\n1=-1e308\n", R"({"15": 1, "16": 1})"},
      {"a switch is on only at 1", "[低特效]\n0=2.5\n[自动奔跑]\n0=-1e308\n", R"({"15": 1, "16": 1, "17": 1})"},
      {"a switch at 1.0 is on", "[低特效]\n0=1.0\n[自动奔跑]\n0=65.5\n", R"({"8": 1, "15": 1, "16": 1, "17": 1})"},
      {"zero volumes", "[音量设置]\n0=0\n1=0\n", R"({"16": 1})"},
      {"no key feeds the music volume", "[音量设置]\n2=0.1\n16=0.1\n[音乐]\n0=0.1\n", R"({"15": 1, "16": 1, "17": 1})"},
      {"not a number keeps the value", "[音量设置]\n0=loud\n1=\n[自动奔跑]\n0=yes\n", R"({"15": 1, "16": 1, "17": 1})"},
      {"BOM, CRLF and a truncated line", "\xEF\xBB\xBF[低特效]\r\n0=1\r\n[自动奔跑]\r\n0=1",
       R"({"8": 1, "11": 1, "15": 1, "16": 1, "17": 1})"},
      {"later duplicate wins", "[音量设置]\n0=0.2\n0=0.4\n", R"({"15": 0.4, "16": 1, "17": 1})"},
  };
  for (const FileCase& c : cases) {
    SCOPED_TRACE(c.what);
    Game game;
    // A null pointer leaves the folder without the file, while an empty string writes a file of no
    // bytes; the table has a case for each.
    if (c.file) game.write("config_options.ini", c.file);
    auto r = core_e2e::run_frames(game, 1, {});
    ASSERT_EQ(r.status, 0) << r.err;
    expect_global(r.state, "flag", c.want);
    // Nothing about this file is reported; the one message is the missing stats file's.
    EXPECT_EQ(r.state["messages"].a.size(), 1u);
    if (c.file) {
      EXPECT_EQ(game.read("config_options.ini"), c.file);  // never written
    }
  }
}

struct ControlsCase {
  const char* what;
  const char* file;
  const char* keys;
  const char* buttons;
};

// Key n of a section sets slot n. Each expected list gives all ten slots, so a binding that spills
// into another slot fails too. With 4=65, slot 4 goes from 90 to 65 and the other nine keep their
// defaults.
TEST(ControlsFile, TableOfFiles) {
  const char* kKeys = "[40, 39, 38, 37, 90, 88, 67, 13, 16, 17]";
  const char* kButtons = "[1, 3, 0, 2, 13, 12, 15, 999, 999, 999]";
  const ControlsCase cases[] = {
      {"missing file", nullptr, kKeys, kButtons},
      {"missing keys keep their default", "[KEYBOARD_CONTROLS]\n4=65\n[GAMEPAD_CONTROLS]\n0=7\n",
       "[40, 39, 38, 37, 65, 88, 67, 13, 16, 17]", "[7, 3, 0, 2, 13, 12, 15, 999, 999, 999]"},
      {"unbound slots", "[KEYBOARD_CONTROLS]\n7=-1\n8=-1\n9=-1\n[GAMEPAD_CONTROLS]\n4=999\n",
       "[40, 39, 38, 37, 90, 88, 67, -1, -1, -1]", "[1, 3, 0, 2, 999, 12, 15, 999, 999, 999]"},
      {"odd values are taken as read",
       "[KEYBOARD_CONTROLS]\n0=3.5\n1=300\n2=-7\n3=1e300\n[GAMEPAD_CONTROLS]\n0=40.5\n1=-2\n",
       "[3.5, 300, -7, 1e+300, 90, 88, 67, 13, 16, 17]", "[40.5, -2, 0, 2, 13, 12, 15, 999, 999, 999]"},
      {"not a number keeps the default", "[KEYBOARD_CONTROLS]\n4=Z\n5=\n[GAMEPAD_CONTROLS]\n5=A\n", kKeys, kButtons},
      // The engine's "no key" (0) and "any key" (1), and what truncates to them, name no key.
      {"pseudo-keys keep the default", "[KEYBOARD_CONTROLS]\n0=0\n1=0.5\n2=-0\n3=1\n4=1.99\n5=-0.5\n6=2\n",
       "[40, 39, 38, 37, 90, -0.5, 2, 13, 16, 17]", kButtons},
      {"wrong section names are ignored", "[KEYBOARD]\n4=65\n[controls]\n5=66\n", kKeys, kButtons},
  };
  for (const ControlsCase& c : cases) {
    SCOPED_TRACE(c.what);
    Game game;
    if (c.file) game.write("controls.ini", c.file);
    auto r = core_e2e::run_frames(game, 1, {});
    ASSERT_EQ(r.status, 0) << r.err;
    expect_global(r.state, "input_k", c.keys);
    expect_global(r.state, "input_g", c.buttons);
  }
}

TEST(ControlsFile, BindingsDecideWhatPressesASlot) {
  Game game;
  game.write("controls.ini", "[KEYBOARD_CONTROLS]\n4=65\n7=-1\n1=1e300\n");
  // A now confirms, Z no longer does, Enter is unbound, right has no usable key.
  game.keys("5 tap A\n8 tap Z\n11 tap Return\n14 tap Right\n");
  // The dumps fall on the frames of the taps themselves, as a press shows for one frame only.
  auto r = core_e2e::run_frames(game, 15, {5, 8, 11, 14});
  ASSERT_EQ(r.status, 0) << r.err;
  expect_global(game.state_at(5), "input_pressed", "[0, 0, 0, 0, 1, 0, 0, 0, 0, 0]");
  for (long f : {8, 11, 14}) expect_global(game.state_at(f), "input_pressed", "[0, 0, 0, 0, 0, 0, 0, 0, 0, 0]");
}

TEST(ControlsFile, EitherShiftIsShiftButASidedBindingWantsItsSide) {
  Game game;
  // Second cancel keeps the plain Shift; cancel is bound to the left Shift only.
  game.write("controls.ini", "[KEYBOARD_CONTROLS]\n5=160\n");
  game.keys("5 down Right Shift\n6 down Left Shift\n7 up Right Shift\n9 up Left Shift\n");
  auto r = core_e2e::run_frames(game, 9, {5, 6, 7, 8, 9});
  ASSERT_EQ(r.status, 0) << r.err;
  // Slot 8, the plain Shift, follows both keys; slot 5 follows the left one alone. Frame 5
  // therefore holds only slot 8 and frame 6 adds slot 5. Letting go of the right key at 7 changes
  // nothing, since the left one still keeps slot 8 down.
  const std::pair<long, const char*> held[] = {{5, "[0,0,0,0,0,0,0,0,1,0]"},
                                               {6, "[0,0,0,0,0,1,0,0,1,0]"},
                                               {7, "[0,0,0,0,0,1,0,0,1,0]"},
                                               {8, "[0,0,0,0,0,1,0,0,1,0]"},
                                               {9, "[0,0,0,0,0,0,0,0,0,0]"}};
  for (const auto& [f, want] : held) {
    SCOPED_TRACE(f);
    expect_global(game.state_at(f), "input_held", want);
  }
}

}  // namespace
