#pragma once
// Runs the battle fixture rooms and reads their state dumps.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/support/fixture_run.h"
#include "tests/support/harness.h"

namespace battle_test {

using testsupport::Game;
using testsupport::Json;

// Frames of every fixture run: the room's first frame is the entry's first step; the
// controller is made at the entry's 25th step and runs its first step one frame later.
constexpr long F0 = testsupport::kFixtureFirstFrame;
constexpr long kDashEnd = F0 + 9;  // the 10th step: sounds and poses
constexpr long kController = F0 + 24;

using testsupport::Dumps;
inline Dumps run_room(Game& g, const std::string& room, const std::vector<long>& frames, const std::string& keys = "") {
  return testsupport::run_room(g, room, keys, frames);
}

inline std::vector<long> range(long a, long b) {
  std::vector<long> v;
  for (long f = a; f <= b; ++f) v.push_back(f);
  return v;
}

inline std::vector<Json> all(const Json& s, const std::string& cls) { return testsupport::instances_of(s, cls); }
inline Json one(const Json& s, const std::string& cls) {
  auto v = all(s, cls);
  EXPECT_EQ(v.size(), 1u) << cls << " at frame " << s["frame"].num();
  return v.empty() ? Json{} : v[0];
}
inline bool has(const Json& s, const std::string& cls) { return !all(s, cls).empty(); }
inline double gl(const Json& s, const std::string& name) { return s["global"][name].num(); }
inline double gl(const Json& s, const std::string& name, size_t i) { return s["global"][name][i].num(); }
inline double field(const Json& inst, const std::string& name) { return inst["fields"][name].num(); }
inline double ctl(const Json& s, const std::string& name) { return field(one(s, "BattleController"), name); }
inline std::vector<double> nums(const Json& arr) {
  std::vector<double> v;
  for (const Json& e : arr.a) v.push_back(e.num());
  return v;
}
inline double probe(const Json& s, const std::string& what, const std::string& sound) {
  return field(one(s, "BattleSoundProbe"), what + "_" + sound);
}

}  // namespace battle_test
