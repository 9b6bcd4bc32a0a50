#pragma once
// Runs of the game over a stats file, read back from the state dump.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/stats/stats_file.h"
#include "tests/support/harness.h"

namespace stats_e2e {

using testsupport::Game;
using testsupport::Json;
using testsupport::RunResult;

inline const std::string kMissing = core::stats::kMissingText;
inline const std::string kStatsPath = core::stats::kPath;
// The default file the build writes into the play folder.
inline std::string default_file() { return testsupport::read_file(std::string(ZORBO_PLAY_DIR) + "/" + kStatsPath); }

inline std::vector<std::string> messages(const Json& state) {
  std::vector<std::string> out;
  for (const Json& m : state["messages"].a) out.push_back(m.str());
  return out;
}

// One frame of the boot over the given stats file (nullptr: none in the folder).
inline RunResult start_with(const Game& game, const char* file) {
  if (file) game.write(kStatsPath, file);
  return game.run({"--seed", "3", "--frames", "1"});
}

// The reset fixture (core/stats/reset_fixture.h): it resets on the room's frame `step`, which
// is frame 31 + step of the run, since the boot leaves its room after frame 31.
struct Reset {
  int step = 3;
  int solo = 0;
  int stats = 0;  // 0 file as it is, 1 replaced by the "next" file, 2 deleted
};
inline long reset_frame(const Reset& r) { return 31 + r.step; }

inline RunResult run_reset(Game& game, const Reset& r, long extra_frames = 4) {
  game.fixture("fx_reset");
  game.write("fx_reset.ini", "[reset]\nframe=" + std::to_string(r.step) + "\nsolo=" + std::to_string(r.solo) +
                                 "\nstats=" + std::to_string(r.stats) + "\n");
  const long at = reset_frame(r);
  std::vector<std::string> args = {"--seed", "3", "--frames", std::to_string(at + extra_frames)};
  Game::add_state_at(args, {at - 1, at, at + 1}, game);
  return game.run(args);
}

}  // namespace stats_e2e
