// Real scenes of the game, run as the player would meet them, each figure set against its
// goal: headless frames per second of the route, the setup room with and without the touch
// overlay, the battle room, the boss-body room, a whole fight, and the densest attack and the
// finale inside a whole hard fight (the arena, the boss, the heroes, the panel and the dimmer
// around them), on average and in their slowest 30 frames; start-up to the first frame; and,
// under a display (a virtual one when Xvfb is installed), the share of a core and the peak
// memory of a window at 30 frames per second, and the time to its first presented frame.
//
// Frames per second are of one core: the main thread's processor time of each frame, which the
// fixtures build reports (bench/frame_clock.h), so neither the sounds made beside the game nor
// a busy machine move them much. The first frame, the start-up's, is left out.
//
// With ZORBO_BENCH_BEFORE naming another build folder (one that holds zorbo, zorbo_fixtures
// and playdir), every headless figure is measured for that build too, in turns with this one.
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
#include "bench/fight_scenes.h"
#include "bench/frame_clock.h"

namespace {

namespace fs = std::filesystem;

using Run = bench::ChildRun;
using bench::median;

struct Scene {
  std::string fixture;            // ZORBO_FIXTURE, run in the fixtures build
  std::vector<std::string> args;  // --room ... or nothing
  std::string keys;
  bool overlay = false;     // the touch overlay shown: its state file says so, and a touch
  std::string config = "";  // config/zorbo_config.ini, when the scene needs one of its own
};

fs::path build_dir() { return fs::read_symlink("/proc/self/exe").parent_path(); }

// Runs a build's game in a scratch folder holding that build's play folder; with `clock`, in
// the fixtures build, which writes each frame's time there.
Run run_game(const fs::path& build, const Scene& s, long frames, bool windowed, const std::string& clock = "") {
  fs::path dir = fs::temp_directory_path() / ("zorbo-bench-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  fs::path play = build / "playdir";
  if (fs::exists(play)) fs::copy(play, dir, fs::copy_options::recursive);
  if (s.overlay) std::ofstream(dir / "mobile_config.ini") << "[UI]\nstate=3\n";
  if (!s.config.empty()) {
    fs::create_directories(dir / "config");
    std::ofstream(dir / "config" / "zorbo_config.ini") << s.config;
  }
  // A touch in a corner no key covers makes the screen a touch screen.
  std::ofstream(dir / "keys.txt") << s.keys << (s.overlay ? "2 touch down 0 636 4\n3 touch up 0 636 4\n" : "");
  const bool fixtures = !s.fixture.empty() || !clock.empty();
  std::string bin = (build / (fixtures ? "zorbo_fixtures" : "zorbo")).string();
  const std::vector<std::string> argv = bench::game_argv(bin, dir.string(), frames, windowed, s.args);
  std::vector<std::string> env;
  if (!clock.empty()) env.push_back("ZORBO_FIXTURE_FRAMECLOCK=" + clock);
  const Run r = bench::run_child(argv, s.fixture, windowed, env);
  fs::remove_all(dir);
  return r;
}

// Each frame's main-thread time in a headless run; empty when the game failed or the build
// keeps no frame clock.
std::vector<bench::FrameTime> clocked(const fs::path& build, const Scene& s, long frames) {
  const std::string path =
      (fs::temp_directory_path() / ("zorbo-bench-clock-" + std::to_string(::getpid()) + ".txt")).string();
  fs::remove(path);
  const Run r = run_game(build, s, frames, false, path);
  std::vector<bench::FrameTime> t = r.ok() ? bench::read_frame_clock(path) : std::vector<bench::FrameTime>{};
  fs::remove(path);
  // The first frame holds the start-up.
  if (!t.empty()) t.erase(t.begin());
  return t;
}

// One figure against its goal, for this build and the one before when there is one; the
// ratio is 1 or more when the goal is met.
void report(const std::string& what, double after, double before, const char* unit, double goal, bool at_least) {
  auto ratio = [&](double v) { return v > 0 ? (at_least ? v / goal : goal / v) : 0; };
  std::printf("  %-46s", what.c_str());
  if (before >= 0) std::printf(" before %8.1f ratio %5.2f |", before, ratio(before));
  std::printf(" %9.1f %-8s goal %s %-6g  ratio %5.2f  %s", after, unit, at_least ? ">=" : "<", goal, ratio(after),
              ratio(after) >= 1 ? "met" : "short");
  if (before > 0 && after > 0) std::printf("  (x%.2f)", at_least ? after / before : before / after);
  std::printf("\n");
  std::fflush(stdout);
}

// The builds measured: this one, and the one before when ZORBO_BENCH_BEFORE names it.
struct Builds {
  fs::path after = build_dir(), before;
  Builds() {
    if (const char* b = std::getenv("ZORBO_BENCH_BEFORE")) before = b;
  }
  bool both() const { return !before.empty(); }
};

// A scene's frames per second, every frame counted; -1 for a build not measured.
void report_fps(const Builds& b, const std::string& what, const Scene& s, long frames, double goal) {
  auto fps = [&](const fs::path& build) {
    return bench::speed(clocked(build, s, frames), [](const bench::FrameTime&) { return true; }).mean_fps;
  };
  const double before = b.both() ? fps(b.before) : -1;
  report(what, fps(b.after), before, "frames/s", goal, true);
}

constexpr double kFpsGoal = 2000, kStartGoalMs = 300, kShareGoal = 5, kMemGoalMb = 100;
const char* const kRoute =
    "40 tap Z\n70 tap Z\n100 tap C\n130 tap Right\n150 tap Z\n200 tap X\n230 tap X\n"
    "420 down Backspace\n422 up Backspace\n";

// A whole fight from the setup room: FIGHT for every hero every turn and every text confirmed
// (Z every sixth frame), the soul left where it starts. The heroes are made unbreakable, so the
// fight runs through the boss's whole script, the finale included, to the kill and back to
// the setup room (frame 16,700 or so on seed 1).
constexpr long kFightFrames = 16800;
std::string fight_keys() {
  std::string k = "60 down Backspace\n62 up Backspace\n";
  for (long f = 120; f < kFightFrames; f += 6) k += std::to_string(f) + " tap Z\n";
  return k;
}

// The hard fight up to the end of its finale (about frame 13,700 on seed 1), run three times
// in each build; the densest attack and the finale are the frames their generator runs in.
constexpr long kHardFightFrames = 13720;
constexpr double kWorstGoal = 1200;
void report_hard_fight(const Builds& b) {
  const Scene s{
      "", {"--room", "room_DARKempty"}, bench::hard_fight_keys(kHardFightFrames), false, bench::unbreakable_heroes()};
  std::vector<std::vector<bench::FrameTime>> runs[2];
  for (int i = 0; i < 3; ++i)
    for (int k = 0; k < (b.both() ? 2 : 1); ++k) {
      auto t = clocked(k == 0 ? b.after : b.before, s, kHardFightFrames);
      if (!t.empty()) runs[k].push_back(std::move(t));
    }
  const std::vector<bench::FrameTime> t[2] = {bench::median_by_frame(runs[0]), bench::median_by_frame(runs[1])};
  struct Slice {
    const char* name;
    double type;
  };
  for (const Slice& sl : {Slice{"attack 48", 48}, Slice{"the finale (attack 77)", 77}}) {
    auto in = [&](const bench::FrameTime& f) { return f.type == sl.type; };
    const bench::Speed after = bench::speed(t[0], in), before = bench::speed(t[1], in);
    const std::string name = std::string(sl.name) + ", hard fight";
    const double none = b.both() ? 0 : -1;
    report(name + " (" + std::to_string(after.frames) + " frames)", after.mean_fps, b.both() ? before.mean_fps : none,
           "frames/s", kFpsGoal, true);
    report(name + ", worst 30 frames", after.worst_fps, b.both() ? before.worst_fps : none, "frames/s", kWorstGoal,
           true);
  }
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
    for (const char* p : {"/usr/bin/Xvfb", "/usr/local/bin/Xvfb"}) {
      if (!fs::exists(p)) continue;
      char name[16];  // (a std::string here trips a false overflow warning of GCC 12)
      std::snprintf(name, sizeof name, ":%d", 90 + ::getpid() % 50);
      xvfb = ::fork();
      if (xvfb == 0) {
        if (!std::freopen("/dev/null", "w", stderr)) std::_Exit(126);
        ::execl(p, p, name, "-screen", "0", "1920x1080x24", static_cast<char*>(nullptr));
        std::_Exit(127);
      }
      ::setenv("DISPLAY", name, 1);
      ::usleep(1500 * 1000);
      ok = true;
      return;
    }
  }
  ~Display() {
    if (xvfb > 0) {
      ::kill(xvfb, SIGTERM);
      ::waitpid(xvfb, nullptr, 0);
      ::unsetenv("DISPLAY");
    }
  }
};

}  // namespace

BENCH(scenes) {
  const Builds b;
  const long n = 1500;
  std::printf("headless, frames per second of one core%s:\n",
              b.both() ? (", before: " + b.before.string()).c_str() : "");
  report_fps(b, "the route (boot, menus, the setup room, the fight)", {"", {}, kRoute}, n, kFpsGoal);
  report_fps(b, "setup room", {"", {"--room", "room_DARKempty"}, ""}, n, kFpsGoal);
  report_fps(b, "setup room with the touch overlay", {"", {"--room", "room_DARKempty"}, "", true}, n, kFpsGoal);
  report_fps(b, "battle room", {"", {"--room", "room_cc_joker"}, ""}, n, kFpsGoal);
  report_fps(b, "boss-body room (arena running)", {"fixture_arena_on", {}, ""}, n, kFpsGoal);
  report_fps(b, "a whole fight (setup room to the kill and back)",
             {"", {"--room", "room_DARKempty"}, fight_keys(), false, bench::unbreakable_heroes()}, kFightFrames,
             kFpsGoal);
  report_hard_fight(b);

  std::vector<double> start;
  for (int i = 0; i < 5; ++i) start.push_back(run_game(b.after, {"", {}, ""}, 1, false).wall * 1000);
  report("start-up to the end of the first frame", median(start), -1, "ms", kStartGoalMs, false);

  Display display;
  if (!display.ok) {
    std::printf("windowed: no display and no Xvfb; skipped\n");
    return;
  }
  std::printf("windowed (%s):\n", std::getenv("DISPLAY"));
  std::vector<double> first;
  for (int i = 0; i < 5; ++i) first.push_back(run_game(b.after, {"", {}, ""}, 1, true).wall * 1000);
  report("start-up to the first presented frame", median(first), -1, "ms", kStartGoalMs, false);
  Run w = run_game(b.after, {"", {"--room", "room_cc_joker"}, ""}, 300, true);
  if (w.status != 0) {
    std::printf("  the windowed game failed (status %d)\n", w.status);
    return;
  }
  report("share of a core at 30 frames/s, battle room", 100 * w.cpu / w.wall, -1, "%", kShareGoal, false);
  report("peak memory, battle room", w.peak_kb / 1024.0, -1, "MiB", kMemGoalMb, false);
}
