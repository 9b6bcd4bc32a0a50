#pragma once
// Small helpers over the state dump for the game-core end-to-end tests.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/harness.h"

namespace core_e2e {

using testsupport::Json;

inline bool same(const Json& a, const Json& b) {
  if (a.type != b.type) return false;
  switch (a.type) {
    case Json::null_t: return true;
    case Json::bool_t: return a.b == b.b;
    case Json::num_t: return a.n == b.n;
    case Json::str_t: return a.s == b.s;
    case Json::arr_t:
      if (a.a.size() != b.a.size()) return false;
      for (size_t i = 0; i < a.a.size(); ++i)
        if (!same(a.a[i], b.a[i])) return false;
      return true;
    case Json::obj_t:
      if (a.o.size() != b.o.size()) return false;
      for (const auto& [k, v] : a.o)
        if (!b.has(k) || !same(v, b[k])) return false;
      return true;
  }
  return false;
}

// A global of the dump against the JSON text it should hold.
inline void expect_global(const Json& state, const std::string& name, const std::string& want) {
  ASSERT_TRUE(state["global"].has(name)) << "no global " << name;
  EXPECT_TRUE(same(state["global"][name], Json::parse(want))) << name << " should be " << want;
}

// The fields of the one frame service in a dump.
inline const Json& keeper(const Json& state) {
  for (const Json& i : state["instances"].a)
    if (i["class"].str() == "TimeKeeper") return i["fields"];
  static const Json none;
  ADD_FAILURE() << "no TimeKeeper in frame " << state["frame"].num();
  return none;
}

// Runs with a state dump after each of the given frames.
inline testsupport::RunResult run_frames(const testsupport::Game& game, long frames,
                                         std::initializer_list<long> dumps) {
  std::vector<std::string> args = {"--seed", "7", "--frames", std::to_string(frames)};
  testsupport::Game::add_state_at(args, dumps, game);
  return game.run(args);
}

}  // namespace core_e2e
