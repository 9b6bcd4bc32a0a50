#pragma once
// Runs a fixture room (see core/fixtures.h) with a key script and seed 1, dumping the state
// after each listed frame.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "tests/support/harness.h"

namespace testsupport {

// The first frame of a fixture room: the boot leaves its room after its 31st frame.
constexpr long kFixtureFirstFrame = 32;

struct Dumps {
  std::map<long, Json> at;
  const Json& operator[](long f) const { return at.at(f); }
};

inline Dumps run_room(Game& g, const std::string& room, const std::string& keys, const std::vector<long>& frames) {
  g.fixture(room);
  if (!keys.empty()) g.keys(keys);
  long last = frames.empty() ? 1 : *std::max_element(frames.begin(), frames.end());
  std::vector<std::string> args = {"--seed", "1", "--frames", std::to_string(last + 1)};
  auto name = [](long f) {
    // Built piece by piece: GCC 12 warns falsely about a chain of string additions.
    std::string n = "s";
    n += std::to_string(f);
    n += ".json";
    return n;
  };
  for (long f : frames) {
    args.push_back("--state-at");
    std::string at = std::to_string(f);
    at += ":";
    at += g.path(name(f));
    args.push_back(at);
  }
  auto r = g.run(args);
  EXPECT_EQ(r.status, 0) << r.err;
  Dumps d;
  for (long f : frames) d.at[f] = g.json(name(f));
  return d;
}

}  // namespace testsupport
