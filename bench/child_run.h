#pragma once
// Running one game process for a benchmark and measuring it.
#include <string>
#include <vector>

namespace bench {

struct ChildRun {
  double wall = 0, cpu = 0;  // seconds
  long peak_kb = 0;
  int status = -1;  // the exit status, -1 when it did not exit
  bool ok() const { return status == 0; }
};

// Runs argv with its stdout and stderr silenced, ZORBO_FIXTURE naming `fixture` when there is
// one and SDL's dummy sound driver when `dummy_audio` (unless the caller's environment names
// one), with the variables of `env` ("NAME=VALUE") set, and waits for it.
ChildRun run_child(const std::vector<std::string>& argv, const std::string& fixture, bool dummy_audio,
                   const std::vector<std::string>& env = {});

// The game's command line for a benchmark run: `bin`, seed 1, play folder `dir` with its
// keys.txt, `frames` frames, headless unless `windowed`, then `extra`.
std::vector<std::string> game_argv(const std::string& bin, const std::string& dir, long frames, bool windowed,
                                   const std::vector<std::string>& extra);

double median(std::vector<double> v);

}  // namespace bench
