// A soak of random input: a few thousand frames of keys, pad and touch, the same every run
// (seeded), from the boot on. In the sanitizer build any fault of memory or arithmetic on the
// way fails it. To soak another room, add a case whose extra arguments open it directly.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "tests/frontend/flow.h"
#include "tests/support/harness.h"

using testsupport::Game;

namespace {

// Every key the game reads, and some it does not. Escape is left out: held, it ends the game.
const char* const kKeys[] = {"Z",  "X",    "C",         "Return",     "Left",        "Right",
                             "Up", "Down", "Backspace", "Left Shift", "Right Shift", "Space",
                             "M",  "F4",   "Tab",       "A",          "Left Ctrl",   "1"};
const char* const kPadButtons[] = {"a",    "b",      "x",      "y",       "start",        "back",
                                   "dpup", "dpdown", "dpleft", "dpright", "leftshoulder", "rightshoulder"};

// A script of events on about a third of the frames from `first` to `last`: mostly keys, some
// pad, some touch; downs and ups apart, so presses last random lengths.
std::string random_script(uint64_t seed, long first, long last) {
  std::mt19937_64 rng(seed);
  auto pick = [&rng](size_t n) { return static_cast<size_t>(rng() % n); };
  auto real = [&rng](double lo, double hi) { return lo + (hi - lo) * static_cast<double>(rng() % 10001) / 10000.0; };
  std::string s;
  for (long f = first; f <= last; ++f) {
    if (pick(100) >= 35) continue;
    const std::string at = std::to_string(f) + " ";
    size_t kind = pick(100);
    if (kind < 55) {
      const char* how = pick(3) == 0 ? "tap" : (pick(2) ? "down" : "up");
      s += at + how + " " + kKeys[pick(std::size(kKeys))] + "\n";
    } else if (kind < 75) {
      const char* how = pick(3) == 0 ? "tap" : (pick(2) ? "down" : "up");
      s += at + "pad " + how + " " + kPadButtons[pick(std::size(kPadButtons))] + "\n";
    } else if (kind < 85) {
      s += at + "pad axis " + (pick(2) ? "leftx " : "lefty ") + std::to_string(real(-1, 1)) + "\n";
    } else if (kind < 87) {
      s += at + "pad " + (pick(2) ? "connect" : "disconnect") + "\n";
    } else {
      const char* how = pick(3) == 0 ? "down" : (pick(2) ? "move" : "up");
      // A little past the overlay's edges too.
      s += at + "touch " + how + " " + std::to_string(pick(4)) + " " + std::to_string(real(-20, 660)) + " " +
           std::to_string(real(-20, 500)) + "\n";
    }
  }
  return s;
}

struct SoakCase {
  const char* name;
  std::vector<std::string> extra;  // e.g. {"--room", NAME} to start in another room
  std::string lead_in;             // keys that bring the run where it should soak
  long frames;
  uint64_t seed;
};

}  // namespace

TEST(Soak, RandomInputThroughTheBootTheSetupRoomAndTheFight) {
  const SoakCase cases[] = {
      // Random from the first frame: the warning and logo screens take any key.
      {"boot onward", {}, "", 1500, 11},
      // Straight to the setup room, then random input there and wherever it leads (the fight).
      {"setup room", {}, flow::fast_keys(), 3000, 12},
      // The fight from its first frame.
      {"fight", {"--room", "room_cc_joker"}, "", 2000, 13},
  };
  for (const SoakCase& c : cases) {
    SCOPED_TRACE(c.name);
    Game g;
    long from = c.lead_in.empty() ? 1 : flow::kSetupFast;
    g.keys(c.lead_in + random_script(c.seed, from, c.frames));
    std::vector<std::string> args = {"--frames", std::to_string(c.frames), "--seed", std::to_string(c.seed)};
    args.insert(args.end(), c.extra.begin(), c.extra.end());
    std::vector<long> every;
    for (long f = 500; f < c.frames; f += 500) every.push_back(f);
    for (long f : every) {
      args.push_back("--state-at");
      args.push_back(std::to_string(f) + ":" + g.path("state-" + std::to_string(f) + ".json"));
    }
    auto r = g.run(args);
    std::string rooms;
    for (long f : every)
      if (g.exists("state-" + std::to_string(f) + ".json")) rooms += " " + g.state_at(f)["room"].str();
    ASSERT_EQ(r.status, 0) << "rooms on the way:" << rooms << "\n" << r.err.substr(0, 4000);
    EXPECT_EQ(r.err.find("runtime error"), std::string::npos) << r.err.substr(0, 4000);
    EXPECT_EQ(r.state["frame"].num(), static_cast<double>(c.frames)) << "rooms on the way:" << rooms;
  }
}
