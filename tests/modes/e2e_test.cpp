// The modes in a whole battle of the game binary: the picture before and after a chaos
// change, and a power that beats the monster with the speed-run clocks running at double
// speed: they stop at the kill and the real-time clock turns yellow.
#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/support/harness.h"
#include "tests/support/picture.h"

namespace {

using testsupport::Game;
using testsupport::Json;
using testsupport::Picture;

// A fixture battle with these modes switched on.
testsupport::RunResult battle(Game& g, const std::string& modes, std::vector<std::string> args) {
  ::setenv("ZORBO_FIXTURE_MODES", modes.c_str(), 1);
  g.fixture("fixture_mode_battle");
  testsupport::RunResult r = g.run(args);
  ::unsetenv("ZORBO_FIXTURE_MODES");
  return r;
}

Json instance(const Json& state, const std::string& cls) {
  for (const Json& i : state["instances"].a)
    if (i["class"].str() == cls) return i;
  return Json();
}

// The share of pixels in rows [y0, y1) of `after` that equal `before` at the spot the mode sends
// them from.
double matching(const Picture& before, const Picture& after, bool mirror, bool flip, int y0, int y1) {
  int same = 0, all = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = 0; x < 640; ++x) {
      const int sx = mirror ? 639 - x : x, sy = flip ? 479 - y : y;
      ++all;
      bool eq = true;
      for (int k = 0; k < 3; ++k) eq = eq && after.c(x, y, k) == before.c(sx, sy, k);
      same += eq ? 1 : 0;
    }
  return static_cast<double>(same) / all;
}

TEST(ModesE2E, AChaosChangeMirrorsOrFlipsThePicture) {
  // Seeds whose first change gives a still picture (no wobble, no shake) in that mode.
  struct Case {
    const char* seed;
    double choice;
    bool mirror, flip;
  };
  for (const Case& c : {Case{"11", 1, true, false}, Case{"6", 2, false, true}}) {
    SCOPED_TRACE(c.choice);
    Game g(true);
    std::vector<std::string> args = {"--seed",   c.seed,
                                     "--frames", "375",
                                     "--shot",   "350:" + g.path("before.png"),
                                     "--shot",   "375:" + g.path("after.png")};
    Game::add_state_at(args, {350}, g);
    ASSERT_EQ(battle(g, "chaos_mode=1", args).status, 0);
    const Json chaos_before = instance(g.state_at(350), "ChaosChaos");
    const Json chaos = instance(g.json("state.json"), "ChaosChaos");
    ASSERT_FALSE(chaos.is_null());
    EXPECT_EQ(chaos_before["fields"]["chaos_choice"].num(), 0) << "the plain picture until the change";
    ASSERT_EQ(chaos["fields"]["chaos_choice"].num(), c.choice) << "the seed gives another mode now";
    ASSERT_NE(chaos["fields"]["sin_choice"].num(), 3);
    ASSERT_NE(chaos["fields"]["shake_choice"].num(), 3);
    EXPECT_EQ(chaos["fields"]["chaos_timer"].num(), 18) << "a change every 301 frames from the battle's start";
    Picture before, after;
    ASSERT_TRUE(before.load(g.path("before.png")));
    ASSERT_TRUE(after.load(g.path("after.png")));
    // The party panel and the text box hold still between the two frames.
    const int y0 = c.flip ? 120 : 300, y1 = c.flip ? 180 : 360;
    EXPECT_GT(matching(before, after, c.mirror, c.flip, y0, y1), 0.97);
    EXPECT_LT(matching(before, after, false, false, y0, y1), 0.9) << "and it is not the picture as rendered";
  }
}

TEST(ModesE2E, APowerBeatsTheMonsterAndTheClocksStopYellowAtDoubleSpeed) {
  Game g(true);
  std::vector<std::string> args = {"--seed", "3", "--frames", "160", "--shot", "160:" + g.path("end.png")};
  Game::add_state_at(args, {100, 130}, g);
  ASSERT_EQ(battle(g, "silly_mode=1 speedrun_mode=1 fast_mode=1 power=99 hp=100", args).status, 0);
  const Json s100 = g.state_at(100), s130 = g.state_at(130);
  EXPECT_EQ(s100["room_speed"].num(), 60) << "double speed reached 60";
  EXPECT_LE(s100["global"]["monsterhp"][0].num(), 0) << "the gun beat it";
  EXPECT_EQ(s100["global"]["bestreached"].num(), 1);
  EXPECT_EQ(instance(s100, "Speedrunner")["fields"]["active"].num(), 0);
  for (const char* clock : {"timer_mili", "timer_seconds", "f_timer_frames", "f_timer_seconds"})
    EXPECT_EQ(s130["global"][clock].num(), s100["global"][clock].num()) << clock << " stopped";
  Picture end;
  ASSERT_TRUE(end.load(g.path("end.png")));
  // The real-time clock's digits in the box are yellow: red and green lit, no blue.
  const int yellow = end.count(
      262, 10, 380, 40, [&](int x, int y) { return end.r(x, y) > 200 && end.g(x, y) > 200 && end.b(x, y) < 60; });
  EXPECT_GT(yellow, 30);
}

}  // namespace
