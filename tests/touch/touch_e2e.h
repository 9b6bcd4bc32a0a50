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
// A finger lifted off touch point 3 where none was: the machine shows it has a touch screen,
// and nothing is touched.
inline std::string touch_screen(long frame = 1) { return touch(frame, "up", 3, 0, 0); }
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

// Touch 0 from (x0, y0) to (x1, y1) in `steps` moves, one a frame from `frame`; up the frame after.
inline std::string drag(long frame, double x0, double y0, double x1, double y1, int steps) {
  std::string s = touch(frame, "down", 0, x0, y0);
  for (int i = 1; i <= steps; ++i)
    s += touch(frame + i, "move", 0, x0 + (x1 - x0) * i / steps, y0 + (y1 - y0) * i / steps);
  return s + touch(frame + steps + 1, "up", 0, x1, y1);
}

// A touch of point 0 and the input slots it should hold.
struct TouchCase {
  double x, y;
  std::vector<int> slots;
  const char* what;
};

// Touches each case's point in turn in one run of `g`, for `hold` frames from the fixture room's
// fifth frame, and checks the slots held `lag` frames after the touch lands and none once it
// has lifted. Returns the frame of the last check.
inline long expect_slots_per_touch(Game& g, const std::vector<TouchCase>& cases, long lag, long hold = 1) {
  const long step = hold + lag + 3, start = kFixture + 4;
  std::string script = touch_screen();
  std::vector<long> at;
  long f = start;
  for (const TouchCase& c : cases) {
    script += tap(f, 0, c.x, c.y, hold);
    at.push_back(f + lag);
    at.push_back(f + hold + lag + 1);
    f += step;
  }
  g.keys(script);
  auto r = run_dumps(g, at);
  EXPECT_EQ(r.status, 0) << r.err;
  f = start;
  for (const TouchCase& c : cases) {
    std::vector<int> want = c.slots;
    std::sort(want.begin(), want.end());
    EXPECT_EQ(held(g.state_at(f + lag)), want) << c.what;
    EXPECT_TRUE(held(g.state_at(f + hold + lag + 1)).empty()) << c.what << ": released when the touch lifts";
    f += step;
  }
  return f - step + hold + lag + 1;
}

}  // namespace touch_e2e
