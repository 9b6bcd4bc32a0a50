/*
 * Feeds scripted key and pad events to the game and checks what its frame service makes of them:
 * slot edges, quitting by a held Escape, the fullscreen toggle, the window's set-up, the pad check
 * and a hidden key sequence. An event given for frame n already shows in the dump of frame n. Slot
 * lists are read from the globals and the service's own counters through `keeper`. Most limits are
 * tested with dumps just before and just after them, so an off-by-one in a counter fails.
 */
#include "tests/e2e_core/core_e2e.h"

namespace {

using core_e2e::expect_global;
using core_e2e::keeper;
using core_e2e::run_frames;
using testsupport::Game;

TEST(FrameService, SlotEdges) {
  Game game;
  // Z held from 5 to 14; Z and Enter together at 20; Enter again at 25 while Z is held.
  game.keys("5 down Z\n15 up Z\n20 down Z\n20 down Return\n23 up Return\n25 down Return\n30 up Z\n30 up Return\n");
  auto r = run_frames(game, 31, {5, 6, 14, 15, 20, 25, 30});
  ASSERT_EQ(r.status, 0) << r.err;
  // Pressed and released last one frame, and held is already 0 in the frame of the release (15).
  // Edges belong to each slot separately: at 25 slot 7 is pressed anew while slot 4, down since
  // 20, is merely held.
  const std::tuple<long, const char*, const char*, const char*> frames[] = {
      // frame, pressed, held, released
      {5, "[0,0,0,0,1,0,0,0,0,0]", "[0,0,0,0,1,0,0,0,0,0]", "[0,0,0,0,0,0,0,0,0,0]"},
      {6, "[0,0,0,0,0,0,0,0,0,0]", "[0,0,0,0,1,0,0,0,0,0]", "[0,0,0,0,0,0,0,0,0,0]"},
      {14, "[0,0,0,0,0,0,0,0,0,0]", "[0,0,0,0,1,0,0,0,0,0]", "[0,0,0,0,0,0,0,0,0,0]"},
      {15, "[0,0,0,0,0,0,0,0,0,0]", "[0,0,0,0,0,0,0,0,0,0]", "[0,0,0,0,1,0,0,0,0,0]"},
      {20, "[0,0,0,0,1,0,0,1,0,0]", "[0,0,0,0,1,0,0,1,0,0]", "[0,0,0,0,0,0,0,0,0,0]"},
      {25, "[0,0,0,0,0,0,0,1,0,0]", "[0,0,0,0,1,0,0,1,0,0]", "[0,0,0,0,0,0,0,0,0,0]"},
      {30, "[0,0,0,0,0,0,0,0,0,0]", "[0,0,0,0,0,0,0,0,0,0]", "[0,0,0,0,1,0,0,1,0,0]"},
  };
  for (const auto& [f, pressed, held, released] : frames) {
    SCOPED_TRACE(f);
    auto s = game.state_at(f);
    expect_global(s, "input_pressed", pressed);
    expect_global(s, "input_held", held);
    expect_global(s, "input_released", released);
  }
}

// A held Escape adds 1 per frame and the game quits at 30; a frame without it takes 2 away. Held
// from 10, the timer is 29 at frame 38 and the run ends at 39. Let go at 39 it reads 27, then 25,
// and a new hold at 41 goes on with 26 and quits at 45. A timer below 0 counts as 0 when a hold
// begins: -3 at frame 54 becomes 1 at 55.
TEST(FrameService, EscapeHoldReleaseAndReHold) {
  struct Case {
    const char* what;
    const char* keys;
    long end_frame;  // the frame the run ends in (60 = not quit)
    std::vector<std::pair<long, double>> quit_timer;
  };
  const Case cases[] = {
      {"30 frames quit", "10 down Escape\n", 39, {{38, 29}}},
      {"29 frames do not", "10 down Escape\n39 up Escape\n", 60, {{38, 29}, {39, 27}, {40, 25}, {52, 1}, {53, -1}}},
      {"a re-hold goes on from the remaining count",
       "10 down Escape\n39 up Escape\n41 down Escape\n",
       45,
       {{40, 25}, {41, 26}, {44, 29}}},
      {"after a long release it starts from 0",
       "10 down Escape\n39 up Escape\n55 down Escape\n",
       60,
       {{54, -3}, {55, 1}, {59, 5}}},
      {"never pressed falls without bound", "", 60, {{1, -2}, {30, -60}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Game game;
    game.keys(c.keys);
    std::vector<std::string> args = {"--seed", "1", "--frames", "60"};
    for (const auto& [f, v] : c.quit_timer) Game::add_state_at(args, {f}, game);
    auto r = game.run(args);
    ASSERT_EQ(r.status, 0) << r.err;
    // All cases ask for 60 frames, so a smaller final frame number is the sign that the game quit
    // by itself.
    EXPECT_EQ(r.state["frame"].num(), c.end_frame);
    for (const auto& [f, v] : c.quit_timer) EXPECT_EQ(keeper(game.state_at(f))["quit_timer"].num(), v) << f;
  }
}

TEST(FrameService, FullscreenToggleOnF4ButNotAltF4) {
  Game game;
  game.keys("5 tap F4\n10 down Left Alt\n12 tap F4\n14 up Left Alt\n20 down F4\n25 up F4\n30 tap F4\n");
  auto r = run_frames(game, 31, {4, 5, 12, 20, 24, 30});
  ASSERT_EQ(r.status, 0) << r.err;
  // The state flips once per press: the F4 held from 20 still reads false at 24, and the tap at 12
  // leaves it true because Alt is down.
  const std::pair<long, bool> want[] = {{4, false}, {5, true}, {12, true}, {20, false}, {24, false}, {30, true}};
  for (const auto& [f, fs] : want) EXPECT_EQ(game.state_at(f)["window"]["fullscreen"].b, fs) << f;
}

TEST(FrameService, WindowIsScaledAtStartAndCentredOnTheSecondFrame) {
  Game game;
  auto r = run_frames(game, 3, {1, 2});
  ASSERT_EQ(r.status, 0) << r.err;
  // The height of 960 is 480 doubled; three times 480 would be 1440, more than the display's 1080.
  // Centring waits for the second frame, with the toggle at 2 after the first and back at 0 once
  // it is done.
  auto s1 = game.state_at(1), s2 = game.state_at(2);
  // The headless display is 1920 x 1080.
  EXPECT_EQ(s1["window"]["width"].num(), 1280);
  EXPECT_EQ(s1["window"]["height"].num(), 960);
  EXPECT_EQ(keeper(s1)["window_size_multiplier"].num(), 2);
  EXPECT_FALSE(s1["window"]["centred"].b);
  EXPECT_EQ(keeper(s1)["window_center_toggle"].num(), 2);
  EXPECT_TRUE(s2["window"]["centred"].b);
  EXPECT_EQ(keeper(s2)["window_center_toggle"].num(), 0);
}

TEST(FrameService, PadIsCheckedEveryNinetyFrames) {
  Game game;
  // The pad drives slots while active; unplugged at 40 its buttons read up at once, and the
  // check at frame 90 marks it inactive; plugged back, the check at 180 makes it count again.
  game.keys(
      "5 pad down b\n20 pad axis leftx 0.5\n20 pad axis lefty 0.5\n25 pad axis leftx 0.3\n"
      "40 pad disconnect\n100 pad connect\n100 pad down dpup\n");
  auto r = run_frames(game, 181, {5, 20, 25, 40, 89, 90, 100, 179, 180});
  ASSERT_EQ(r.status, 0) << r.err;
  // The stick counts as a direction at 0.5 but not at 0.3, so slot 1 drops out at frame 25 while
  // slot 0 stays. Slot 4 remains held because b is never let go before the pad is unplugged.
  expect_global(game.state_at(5), "input_pressed", "[0,0,0,0,1,0,0,0,0,0]");
  expect_global(game.state_at(20), "input_held", "[1,1,0,0,1,0,0,0,0,0]");
  expect_global(game.state_at(25), "input_held", "[1,0,0,0,1,0,0,0,0,0]");
  expect_global(game.state_at(40), "input_held", "[0,0,0,0,0,0,0,0,0,0]");
  EXPECT_EQ(keeper(game.state_at(89))["gamepad_active"].num(), 1);
  EXPECT_EQ(keeper(game.state_at(90))["gamepad_active"].num(), 0);
  EXPECT_EQ(keeper(game.state_at(90))["gamepad_check_timer"].num(), 0);
  expect_global(game.state_at(100), "input_held", "[0,0,0,0,0,0,0,0,0,0]");
  expect_global(game.state_at(179), "input_held", "[0,0,0,0,0,0,0,0,0,0]");
  EXPECT_EQ(keeper(game.state_at(180))["gamepad_active"].num(), 1);
  // The dpad button has been down since 100 but reaches slot 2 only now. The stick and b, held
  // before the unplugging, do not come back with the pad.
  expect_global(game.state_at(180), "input_held", "[0,0,1,0,0,0,0,0,0,0]");
}

// Each right key moves key_con on and sets key_timer to 60, which then falls by 1 per frame. A key
// pressed at 40 leaves the timer at 0 in frame 100, where the next key still counts; at 101 the
// sequence lapses, with key_con at 0 and key_wrong at 1. That pair is also the idle state, as the
// out-of-order case shows. After the fourth key key_con is 0 at once, but key_wrong waits for the
// timer to run out, from 220 to 281.
TEST(FrameService, HiddenSequenceWindows) {
  struct Stage {
    long frame;
    double key_con, key_timer, key_wrong;
  };
  struct Case {
    const char* what;
    const char* keys;
    std::vector<Stage> stages;
  };
  const Case cases[] = {
      {"60 frames between keys is enough",
       "40 tap Q\n100 tap U\n160 tap A\n220 tap V\n",
       {{40, 1, 60, 0}, {100, 2, 60, 0}, {160, 3, 60, 0}, {220, 0, 60, 0}, {280, 0, 0, 0}, {281, 0, 0, 1}}},
      {"61 frames lapse", "40 tap Q\n101 tap U\n", {{40, 1, 60, 0}, {100, 1, 0, 0}, {101, 0, 0, 1}}},
      {"keys of one frame pass several stages",
       "40 down Q\n40 down U\n40 down A\n41 up Q\n41 up U\n41 up A\n",
       {{40, 3, 60, 0}}},
      {"other keys do not break it", "40 tap Q\n50 tap X\n55 tap V\n60 tap U\n", {{55, 1, 45, 0}, {60, 2, 60, 0}}},
      {"out of order does nothing", "40 tap U\n45 tap A\n", {{40, 0, 0, 1}, {45, 0, 0, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Game game;
    game.keys(c.keys);
    std::vector<std::string> args = {"--seed", "1", "--frames", "290"};
    for (const Stage& s : c.stages) Game::add_state_at(args, {s.frame}, game);
    auto r = game.run(args);
    ASSERT_EQ(r.status, 0) << r.err;
    for (const Stage& s : c.stages) {
      // Kept in a variable because `keeper` returns a reference into it; with a temporary, `k`
      // would dangle on the next line.
      auto state = game.state_at(s.frame);
      const auto& k = keeper(state);
      EXPECT_EQ(k["key_con"].num(), s.key_con) << s.frame;
      EXPECT_EQ(k["key_timer"].num(), s.key_timer) << s.frame;
      EXPECT_EQ(k["key_wrong"].num(), s.key_wrong) << s.frame;
    }
  }
}

}  // namespace
