#pragma once
// Runs the hero test rooms and reads their state dumps.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "tests/support/harness.h"

namespace heroes_test {

using testsupport::Game;
using testsupport::Json;

// The first frame of a fixture room: the boot leaves its room after its 31st frame.
constexpr long F0 = 32;

struct Dumps {
  std::map<long, Json> at;
  const Json& operator[](long f) const { return at.at(f); }
};

inline std::string dump_name(long f) {
  std::string n = "s";
  n += std::to_string(f);
  n += ".json";
  return n;
}

// Runs a fixture room with a key script (seed 1) and dumps the state after each listed frame.
inline Dumps run_room(Game& g, const std::string& room, const std::string& keys, std::vector<long> frames) {
  g.fixture(room);
  if (!keys.empty()) g.keys(keys);
  long last = 0;
  std::vector<std::string> args = {"--seed", "1"};
  for (long f : frames) {
    last = std::max(last, f);
    args.push_back("--state-at");
    // Built piece by piece: GCC 12 warns falsely about a chain of string additions.
    std::string at = std::to_string(f);
    at += ":";
    at += g.path(dump_name(f));
    args.push_back(at);
  }
  args.push_back("--frames");
  args.push_back(std::to_string(last + 1));
  auto r = g.run(args);
  EXPECT_EQ(r.status, 0) << r.err;
  Dumps d;
  for (long f : frames) d.at[f] = g.json(dump_name(f));
  return d;
}

inline std::string tap(long frame, const std::string& key) {
  std::string line = std::to_string(frame);
  line += " tap ";
  line += key;
  line += "\n";
  return line;
}

inline Json only(const Json& s, const std::string& cls, size_t n = 0) {
  auto v = testsupport::instances_of(s, cls);
  EXPECT_GT(v.size(), n) << cls;
  return v.size() > n ? v[n] : Json{};
}
inline const Json& field(const Json& inst, const std::string& name) { return inst["fields"][name]; }
inline const Json& global(const Json& s, const std::string& name) { return s["global"][name]; }

}  // namespace heroes_test
