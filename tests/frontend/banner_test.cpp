// The first battle's banner: in at its 31st step, out at its 151st, gone after its 171st.
#include <gtest/gtest.h>

#include "tests/frontend/flow.h"

using testsupport::Game;
using testsupport::instances_of;

TEST(ExitMessage, SlidesInHoldsAndSlidesOut) {
  Game g;
  g.fixture("fixture_exit_message");
  const long f = flow::kWarning;  // the banner's first step
  // Steps are counted from 1, so step(1) is f itself; with kWarning at 32, step(31) is global
  // frame 62.
  auto step = [&](long n) { return f + n - 1; };
  auto r = g.run(flow::frames_args(
      step(173), {step(1), step(31), step(33), step(36), step(151), step(156), step(171), step(172)}, g));
  ASSERT_EQ(r.status, 0) << r.err;
  auto banner = [&](long n) { return flow::instance(g.state_at(step(n)), "ExitMessage"); };
  // The start offset is read from the run, so the later positions are checked as fractions of w,
  // not fixed pixels.
  double w = -banner(1)["x"].num();
  EXPECT_GT(w, 100) << "it waits just left of the corner";
  EXPECT_EQ(banner(1)["y"].num(), 0);
  EXPECT_EQ(banner(31)["x"].num(), -w) << "the slide starts after the 31st step";
  EXPECT_EQ(instances_of(g.state_at(step(31)), "MoveToPoint").size(), 1u);
  // Two of the five moves are done by step 33: with w = 200, x is -120. Step 36 completes the
  // fifth and reaches 0.
  EXPECT_NEAR(banner(33)["x"].num(), -w + 2 * w / 5, 1e-9) << "five equal steps";
  EXPECT_NEAR(banner(36)["x"].num(), 0, 1e-9);
  EXPECT_NEAR(banner(151)["x"].num(), 0, 1e-9);
  EXPECT_NEAR(banner(156)["x"].num(), -w, 1e-9);
  EXPECT_EQ(banner(171)["fields"]["timer"].num(), 171);
  EXPECT_TRUE(instances_of(g.state_at(step(172)), "ExitMessage").empty());
}

TEST(ExitMessage, NeverShownOnceTheBestTimeWasReached) {
  Game g;
  g.fixture("fixture_exit_message_reached");
  // A banner that is shown exists from the warning screen's first frame, as step(1) in the test
  // above finds, so one state is enough.
  auto r = g.run(flow::frames_args(flow::kWarning + 1, {flow::kWarning}, g));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(instances_of(g.state_at(flow::kWarning), "ExitMessage").empty());
}
