#pragma once
// Runs the game from the boot into the battle room and reads the fight back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/harness.h"

namespace boss_test {

using testsupport::Game;
using testsupport::Json;

// Skips the warning and the logo, then Backspace in the setup room: the battle room's first
// frame follows 60 frames after it.
constexpr long kBackspace = 85;
constexpr long kBattleRoom = kBackspace + 61;
inline std::string to_battle_keys() { return "32 tap M\n34 tap Z\n" + std::to_string(kBackspace) + " tap Backspace\n"; }

// Confirm every `every` frames from `from` to `to` (dialogues, menus, the attack bar).
inline std::string mash(long from, long to, long every = 8, const std::string& key = "Z") {
  std::string s;
  for (long f = from; f <= to; f += every) s += std::to_string(f) + " tap " + key + "\n";
  return s;
}

inline std::vector<Json> all(const Json& s, const std::string& cls) { return testsupport::instances_of(s, cls); }
inline Json one(const Json& s, const std::string& cls) {
  auto v = all(s, cls);
  EXPECT_EQ(v.size(), 1u) << cls << " at frame " << s["frame"].num();
  return v.empty() ? Json{} : v[0];
}
inline double field(const Json& inst, const std::string& name) { return inst["fields"][name].num(); }
inline double gl(const Json& s, const std::string& name) { return s["global"][name].num(); }

}  // namespace boss_test
