/*
 * Shortens the hero tests: tap writes input lines for run_room, and only, field and global pick
 * values out of the dumps it returns.
 */
#pragma once
// Runs the hero test rooms and reads their state dumps.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "tests/support/fixture_run.h"
#include "tests/support/harness.h"

namespace heroes_test {

using testsupport::Game;
using testsupport::Json;

constexpr long F0 = testsupport::kFixtureFirstFrame;

using testsupport::Dumps;
using testsupport::run_room;

inline std::string tap(long frame, const std::string& key) {
  std::string line = std::to_string(frame);
  line += " tap ";
  line += key;
  line += "\n";
  return line;
}

// More matches than asked for are accepted. Too few record a failure and give an empty Json, so
// the test runs on.
inline Json only(const Json& s, const std::string& cls, size_t n = 0) {
  auto v = testsupport::instances_of(s, cls);
  EXPECT_GT(v.size(), n) << cls;
  return v.size() > n ? v[n] : Json{};
}
inline const Json& field(const Json& inst, const std::string& name) { return inst["fields"][name]; }
inline const Json& global(const Json& s, const std::string& name) { return s["global"][name]; }

}  // namespace heroes_test
