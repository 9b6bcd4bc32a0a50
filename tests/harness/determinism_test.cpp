// The same seed and keys give byte-identical state dumps and pictures in every build type.
// ./test builds the Release game too and names it in ZORBO_RELEASE_BIN.
#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/support/harness.h"

using testsupport::Game;

TEST(Determinism, ReleaseAndThisBuildAgreeByteForByte) {
  const char* release = std::getenv("ZORBO_RELEASE_BIN");
  // Unset and empty are treated alike. With only one build there is nothing to compare, so the
  // test is skipped and does not pass silently.
  if (!release || !*release) GTEST_SKIP() << "ZORBO_RELEASE_BIN not set";
  // Escape is down from frame 20 to 35, short of the 30 frames that would end the program, so the
  // run goes on to the later keys.
  const std::string script =
      "5 tap Z\n20 down Escape\n35 up Escape\n40 tap Q\n50 tap U\n60 tap A\n70 tap V\n"
      "300 tap Return\n420 down Backspace\n422 up Backspace\n";
  // The first index is the build, the second the kind of output: state dumps, early pictures, late
  // picture. Keeping them apart lets a failure tell whether the game's state or only its drawing
  // differs.
  std::string out[2][3];
  const std::string bins[2] = {ZORBO_BIN, release};
  for (int b = 0; b < 2; ++b) {
    // Each build gets its own Game, so the second run does not read the first one's files.
    Game g(true);
    g.keys(script);
    std::vector<std::string> args = {"--frames", "700", "--seed", "42"};
    for (const char* f : {"25", "320", "650"}) {
      std::string name = std::string(f) + ".png";
      args.push_back("--shot");
      args.push_back(std::string(f) + ":" + g.path(name));
    }
    Game::add_state_at(args, {25, 320}, g);
    auto r = g.run_bin(bins[b], args);
    ASSERT_EQ(r.status, 0) << bins[b] << ": " << r.err;
    out[b][0] = g.read("state.json") + g.read("state-25.json") + g.read("state-320.json");
    out[b][1] = g.read("25.png") + g.read("320.png");
    out[b][2] = g.read("650.png");
  }
  EXPECT_EQ(out[0][0], out[1][0]) << "state dumps differ";
  EXPECT_EQ(out[0][1], out[1][1]) << "early pictures differ";
  EXPECT_EQ(out[0][2], out[1][2]) << "late picture differs";
}
