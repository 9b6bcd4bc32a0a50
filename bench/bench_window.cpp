// The game in a real window (a virtual display of our own when Xvfb is installed and none is
// set), each figure against its goal: the time from process start to the first presented
// frame, windowed and headless, and at 30 frames per second the share of one core and the
// peak memory in a whole fight (the setup room, the fight lost to the game-over screen and
// back), the battle room, the densest attack and the finale.
//
// With ZORBO_BENCH_BEFORE naming another build folder (one that holds zorbo, zorbo_fixtures
// and playdir), every figure is measured for that build too, in turns with this one, so the
// two stand side by side under the same load.
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/bench.h"
#include "bench/child_run.h"

namespace {

namespace fs = std::filesystem;

using Usage = bench::ChildRun;
using bench::median;

struct Scene {
  std::string name;
  std::string fixture;            // ZORBO_FIXTURE, run in the fixtures build
  std::vector<std::string> args;  // --room ... or nothing
  std::string keys, stats;        // the key script; a stats file for the play folder
  long frames = 1;
};

// Runs one build's game on a scene in a scratch folder holding that build's play folder.
Usage run(const fs::path& build, const Scene& s, bool windowed) {
  fs::path dir = fs::temp_directory_path() / ("zorbo-bench-window-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  if (fs::exists(build / "playdir")) fs::copy(build / "playdir", dir, fs::copy_options::recursive);
  if (!s.stats.empty()) std::ofstream(dir / "config" / "zorbo_config.ini") << s.stats;
  std::ofstream(dir / "keys.txt") << s.keys;
  std::vector<std::string> argv = {(build / (s.fixture.empty() ? "zorbo" : "zorbo_fixtures")).string(),
                                   "--seed",
                                   "1",
                                   "--dir",
                                   dir.string(),
                                   "--keys",
                                   (dir / "keys.txt").string(),
                                   "--frames",
                                   std::to_string(s.frames)};
  if (!windowed) argv.insert(argv.begin() + 1, "--headless");
  argv.insert(argv.end(), s.args.begin(), s.args.end());
  const Usage u = bench::run_child(argv, s.fixture, true);
  fs::remove_all(dir);
  return u;
}

// One figure against its goal (lower is better), for this build and the one before when
// there is one; the ratio is 1 or more when the goal is met.
void report(const std::string& what, double after, double before, const char* unit, double goal) {
  auto ratio = [goal](double v) { return v > 0 ? goal / v : 0; };
  std::printf("  %-46s", what.c_str());
  if (before > 0) std::printf(" before %8.1f %-4s ratio %5.2f  |", before, unit, ratio(before));
  std::printf(" %s %8.1f %-4s goal < %-5g ratio %5.2f  %s\n", before > 0 ? "after" : "", after, unit, goal,
              ratio(after), after > 0 && ratio(after) >= 1 ? "met" : "short");
  std::fflush(stdout);
}

// A display for the windowed figures: the one we have, or a virtual one we start.
struct Display {
  pid_t xvfb = -1;
  bool ok = false;
  Display() {
    if (std::getenv("DISPLAY")) {
      ok = true;
      return;
    }
    const char* p = "/usr/bin/Xvfb";
    if (!fs::exists(p)) return;
    char name[16];
    std::snprintf(name, sizeof name, ":%d", 140 + ::getpid() % 50);
    xvfb = ::fork();
    if (xvfb == 0) {
      if (!std::freopen("/dev/null", "w", stderr)) std::_Exit(126);
      ::execl(p, p, name, "-screen", "0", "1920x1080x24", static_cast<char*>(nullptr));
      std::_Exit(127);
    }
    if (xvfb < 0) return;
    ::setenv("DISPLAY", name, 1);
    ::usleep(1500 * 1000);
    ok = true;
  }
  ~Display() {
    if (xvfb > 0) {
      ::kill(xvfb, SIGTERM);
      ::waitpid(xvfb, nullptr, 0);
      ::unsetenv("DISPLAY");
    }
  }
};

constexpr double kStartGoalMs = 300, kShareGoal = 10, kMemGoalMb = 100;

// From the setup room into the fight, FIGHT chosen for every hero and every text and bar
// confirmed, the soul never moved: the heroes fall to the boss's attacks, the game-over screen
// passes and the setup room comes back, about 2100 frames with seed 1.
std::string fight_keys() {
  std::string k = "150 down Backspace\n152 up Backspace\n";
  for (int f = 250; f <= 2100; f += 6) k += std::to_string(f) + " tap Z\n";
  return k;
}

}  // namespace

BENCH(window) {
  const fs::path after = fs::read_symlink("/proc/self/exe").parent_path();
  const char* other = std::getenv("ZORBO_BENCH_BEFORE");
  const fs::path before = other ? fs::path(other) : fs::path();
  std::vector<fs::path> builds = {after};
  if (!before.empty()) builds.push_back(before);

  Display display;
  if (!display.ok) {
    std::printf("window: no display and no Xvfb; skipped\n");
    return;
  }
  std::printf("window (%s)%s:\n", std::getenv("DISPLAY"),
              before.empty() ? "" : (", before: " + before.string()).c_str());
  std::fflush(stdout);  // the games run in forks of this process
  // In turns, so a change in the machine's load falls on both builds alike.
  for (bool windowed : {true, false}) {
    std::vector<double> ms[2];
    for (int i = 0; i < 7; ++i)
      for (size_t b = 0; b < builds.size(); ++b) {
        Usage u = run(builds[b], {"first", "", {}, "", "", 1}, windowed);
        if (u.ok()) ms[b].push_back(u.wall * 1000);
      }
    report(windowed ? "start-up to the first presented frame" : "start-up to the end of the first frame, headless",
           median(ms[0]), median(ms[1]), "ms", kStartGoalMs);
  }
  const Scene scenes[] = {
      {"a whole fight, lost (setup room and back)", "", {"--room", "room_DARKempty"}, fight_keys(), "", 2100},
      {"battle room", "", {"--room", "room_cc_joker"}, "", "", 300},
      {"densest attack (fixture_attack_61_hard_soak)", "fixture_attack_61_hard_soak", {}, "", "", 600},
      {"the finale", "fixture_finale_open", {}, "", "", 640},
  };
  for (const Scene& s : scenes) {
    Usage u[2];
    for (size_t b = 0; b < builds.size(); ++b) u[b] = run(builds[b], s, true);
    auto share = [](const Usage& x) { return x.ok() && x.wall > 0 ? 100 * x.cpu / x.wall : 0; };
    report("share of a core at 30 frames/s, " + s.name, share(u[0]), share(u[1]), "%", kShareGoal);
    if (s.fixture.empty() && s.frames > 1000)
      report("peak memory, " + s.name, u[0].ok() ? u[0].peak_kb / 1024.0 : 0, u[1].ok() ? u[1].peak_kb / 1024.0 : 0,
             "MiB", kMemGoalMb);
  }
}
