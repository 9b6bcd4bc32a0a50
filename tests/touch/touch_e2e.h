#pragma once
// Helpers for the touch layer's end-to-end tests: touch scripts, the input slots and the layer's
// objects in a state dump.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "engine/ini.h"
#include "tests/support/harness.h"

namespace touch_e2e {

using testsupport::Game;
using testsupport::Json;

constexpr long kBoot = 31;            // the boot room's frames
constexpr long kFixture = kBoot + 1;  // first frame of a fixture room

// Input slots as the frame service numbers them.
enum Slot { down = 0, right = 1, up = 2, left = 3, confirm = 4, cancel = 5, menu = 6 };

inline std::string touch(long frame, const char* how, int n, double x, double y) {
  std::ostringstream s;
  s << frame << " touch " << how << " " << n << " " << x << " " << y << "\n";
  return s.str();
}
// Down at `frame`, up `hold` frames later.
inline std::string tap(long frame, int n, double x, double y, long hold = 1) {
  return touch(frame, "down", n, x, y) + touch(frame + hold, "up", n, x, y);
}

inline std::vector<std::string> args(long last, std::initializer_list<long> at, const Game& g) {
  std::vector<std::string> a = {"--frames", std::to_string(last), "--seed", "3"};
  Game::add_state_at(a, at, g);
  return a;
}

// The slots held in a dump, as the list of their numbers.
inline std::vector<int> held(const Json& state) {
  std::vector<int> out;
  const Json& h = state["global"]["input_held"];
  for (size_t i = 0; i < h.a.size(); ++i)
    if (h.a[i].num() != 0) out.push_back(static_cast<int>(i));
  return out;
}

inline Json first(const Json& state, const std::string& cls) {
  auto v = testsupport::instances_of(state, cls);
  return v.empty() ? Json() : v.front();
}

// The joystick layout's fields in a dump (null when there is none).
inline Json layout(const Json& state) { return first(state, "MobileControls")["fields"]; }

// A game whose touch layer starts with the joystick layout, in the empty fixture room.
inline void joystick_game(Game& g) {
  g.write("mobile_config.ini", "[UI]\nstate=3\n");
  g.fixture("fixture_touch");
}

// Dumps after each of the frames, run to the last of them.
inline testsupport::RunResult run_dumps(const Game& g, const std::vector<long>& at) {
  long last = 0;
  std::vector<std::string> a = {"--seed", "3"};
  for (long f : at) {
    last = std::max(last, f);
    a.push_back("--state-at");
    a.push_back(std::to_string(f) + ":" + g.path("state-" + std::to_string(f) + ".json"));
  }
  a.push_back("--frames");
  a.push_back(std::to_string(last));
  return g.run(a);
}

}  // namespace touch_e2e
