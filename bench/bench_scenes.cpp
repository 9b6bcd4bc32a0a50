// Real scenes of the game, run as the player would meet them, each figure set against its
// goal: headless frames per second of the route, the setup room with and without the touch
// overlay, the battle room, the boss-body room, the densest attack, a whole fight and the
// finale; start-up to the first frame; and, under a display (a virtual one when Xvfb is
// installed), the share of a core and the peak memory of a window at 30 frames per second,
// and the time to its first presented frame.
//
// Frames per second are of one core: frames over the processor time the run took beyond a
// one-frame run of the same scene, so a busy machine does not move them much.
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

// Runs the game in a scratch folder holding the play folder's files.
Run run_game(const Scene& s, long frames, bool windowed) {
  fs::path dir = fs::temp_directory_path() / ("zorbo-bench-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  fs::path play = build_dir() / "playdir";
  if (fs::exists(play)) fs::copy(play, dir, fs::copy_options::recursive);
  if (s.overlay) std::ofstream(dir / "mobile_config.ini") << "[UI]\nstate=3\n";
  if (!s.config.empty()) {
    fs::create_directories(dir / "config");
    std::ofstream(dir / "config" / "zorbo_config.ini") << s.config;
  }
  // A touch in a corner no key covers makes the screen a touch screen.
  std::ofstream(dir / "keys.txt") << s.keys << (s.overlay ? "2 touch down 0 636 4\n3 touch up 0 636 4\n" : "");
  std::string bin = (build_dir() / (s.fixture.empty() ? "zorbo" : "zorbo_fixtures")).string();
  std::vector<std::string> argv = {bin,
                                   "--seed",
                                   "1",
                                   "--dir",
                                   dir.string(),
                                   "--keys",
                                   (dir / "keys.txt").string(),
                                   "--frames",
                                   std::to_string(frames)};
  if (!windowed) argv.insert(argv.begin() + 1, "--headless");
  argv.insert(argv.end(), s.args.begin(), s.args.end());
  const Run r = bench::run_child(argv, s.fixture, windowed);
  fs::remove_all(dir);
  return r;
}

// One figure against its goal; the ratio is 1 or more when the goal is met.
void report(const std::string& what, double value, const char* unit, double goal, bool at_least) {
  double ratio = value > 0 ? (at_least ? value / goal : goal / value) : 0;
  std::printf("  %-44s %9.1f %-12s goal %s %-6g  ratio %5.2f  %s\n", what.c_str(), value, unit, at_least ? ">=" : "<",
              goal, ratio, ratio >= 1 ? "met" : "short");
  std::fflush(stdout);
}

// Frames per second of one core in a scene; 0 when the game failed.
double scene_fps(const Scene& s, long frames) {
  Run one = run_game(s, 1, false), all = run_game(s, frames, false);
  if (one.status != 0 || all.status != 0) return 0;
  double cpu = all.cpu - one.cpu;
  return cpu > 0 ? (frames - 1) / cpu : 0;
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
const char* const kUnbreakableHeroes =
    "[Tarn_Stats]\ntarn_hp_=99999\ntarn_maxhp_=99999\n[Wenda_Stats]\nwenda_hp_=99999\nwenda_maxhp_=99999\n"
    "[Oberin_Stats]\noberin_hp_=99999\noberin_maxhp_=99999\n";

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
      std::string name = ":" + std::to_string(90 + ::getpid() % 50);
      xvfb = ::fork();
      if (xvfb == 0) {
        if (!std::freopen("/dev/null", "w", stderr)) std::_Exit(126);
        ::execl(p, p, name.c_str(), "-screen", "0", "1920x1080x24", static_cast<char*>(nullptr));
        std::_Exit(127);
      }
      ::setenv("DISPLAY", name.c_str(), 1);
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
  const long n = 1500;
  std::printf("headless, frames per second of one core:\n");
  report("the route (boot, menus, the setup room, the fight)", scene_fps({"", {}, kRoute}, n), "frames/s", kFpsGoal,
         true);
  report("setup room", scene_fps({"", {"--room", "room_DARKempty"}, ""}, n), "frames/s", kFpsGoal, true);
  report("setup room with the touch overlay", scene_fps({"", {"--room", "room_DARKempty"}, "", true}, n), "frames/s",
         kFpsGoal, true);
  report("battle room", scene_fps({"", {"--room", "room_cc_joker"}, ""}, n), "frames/s", kFpsGoal, true);
  report("boss-body room (arena running)", scene_fps({"fixture_arena_on", {}, ""}, n), "frames/s", kFpsGoal, true);
  // The densest bullet patterns, phase after phase, the soul held still in the box: the
  // slowest of them is the figure.
  double worst = 0;
  std::string worst_name;
  for (const char* room : {"fixture_attack_61_hard_soak", "fixture_attack_46_hard_soak", "fixture_attack_48_hard_soak",
                           "fixture_attack_65_hard_soak", "fixture_attack_73_soak"}) {
    double fps = scene_fps({room, {}, ""}, 1531);
    if (fps > 0 && (worst_name.empty() || fps < worst)) {
      worst = fps;
      worst_name = room;
    }
  }
  report("densest attack (" + worst_name + ")", worst, "frames/s", kFpsGoal, true);
  report("a whole fight (setup room to the kill and back)",
         scene_fps({"", {"--room", "room_DARKempty"}, fight_keys(), false, kUnbreakableHeroes}, kFightFrames),
         "frames/s", kFpsGoal, true);
  // From its first step to the end of the phase, the soul hit as in a real fight.
  report("the finale", scene_fps({"fixture_finale_open", {}, ""}, 640), "frames/s", kFpsGoal, true);

  std::vector<double> start;
  for (int i = 0; i < 5; ++i) start.push_back(run_game({"", {}, ""}, 1, false).wall * 1000);
  report("start-up to the end of the first frame", median(start), "ms", kStartGoalMs, false);

  Display display;
  if (!display.ok) {
    std::printf("windowed: no display and no Xvfb; skipped\n");
    return;
  }
  std::printf("windowed (%s):\n", std::getenv("DISPLAY"));
  std::vector<double> first;
  for (int i = 0; i < 5; ++i) first.push_back(run_game({"", {}, ""}, 1, true).wall * 1000);
  report("start-up to the first presented frame", median(first), "ms", kStartGoalMs, false);
  Run w = run_game({"", {"--room", "room_cc_joker"}, ""}, 300, true);
  if (w.status != 0) {
    std::printf("  the windowed game failed (status %d)\n", w.status);
    return;
  }
  report("share of a core at 30 frames/s, battle room", 100 * w.cpu / w.wall, "%", kShareGoal, false);
  report("peak memory, battle room", w.peak_kb / 1024.0, "MiB", kMemGoalMb, false);
}
