// Real scenes of the game, run headless as the player would reach them: frames per second of
// simulation and drawing, peak memory and start-up time.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/bench.h"

namespace {

namespace fs = std::filesystem;

struct Run {
  double seconds = 0;
  long peak_kb = 0;
  int status = -1;
};

fs::path build_dir() { return fs::read_symlink("/proc/self/exe").parent_path(); }

// Runs the game in a scratch folder holding the play folder's files; with a fixture room, the
// test build of the game opens that room after the boot.
Run run_game(const std::vector<std::string>& args, const std::string& keys, const char* fixture = nullptr) {
  fs::path dir = fs::temp_directory_path() / ("zorbo-bench-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  fs::path play = build_dir() / "playdir";
  if (fs::exists(play)) fs::copy(play, dir, fs::copy_options::recursive);
  std::ofstream(dir / "keys.txt") << keys;
  std::vector<std::string> argv = {(build_dir() / (fixture ? "zorbo_fixtures" : "zorbo")).string(), "--headless", "--seed", "1",
                                   "--dir", dir.string(), "--keys", (dir / "keys.txt").string()};
  argv.insert(argv.end(), args.begin(), args.end());
  Run r;
  double t0 = bench::now();
  pid_t pid = ::fork();
  if (pid == 0) {
    std::vector<char*> c;
    for (auto& a : argv) c.push_back(a.data());
    c.push_back(nullptr);
    if (!std::freopen("/dev/null", "w", stderr)) std::_Exit(126);
    if (fixture) ::setenv("ZORBO_FIXTURE", fixture, 1);
    ::execv(c[0], c.data());
    std::_Exit(127);
  }
  int st = 0;
  struct rusage ru {};
  ::wait4(pid, &st, 0, &ru);
  r.seconds = bench::now() - t0;
  r.peak_kb = ru.ru_maxrss;
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  fs::remove_all(dir);
  return r;
}

void report(const char* scene, long frames, const Run& r) {
  if (r.status != 0) {
    std::printf("%s: the game failed (status %d)\n", scene, r.status);
    return;
  }
  std::printf("%s: %ld frames in %.2f s = %.0f frames per second, peak memory %.1f MiB\n", scene, frames,
              r.seconds, frames / r.seconds, r.peak_kb / 1024.0);
}

}  // namespace

BENCH(scenes) {
  Run start = run_game({"--frames", "1"}, "");
  std::printf("start-up: %.0f ms to the end of the first frame\n", start.seconds * 1000);
  report("boot, warning, logo, setup room", 900,
         run_game({"--frames", "900"}, "40 tap Z\n70 tap Z\n"));
  report("setup room, long stay", 3000, run_game({"--frames", "3000"}, "40 tap Z\n70 tap Z\n"));
  // The densest bullet patterns, phase after phase, the soul held still in the box.
  for (const char* room : {"fixture_attack_61_hard_soak", "fixture_attack_46_hard_soak",
                           "fixture_attack_48_hard_soak", "fixture_attack_65_hard_soak",
                           "fixture_attack_73_soak"})
    report(room, 1500, run_game({"--frames", "1531"}, "", room));
  // The finale from its first step to the end of the phase, the soul hit as in a real fight.
  report("the finale", 640, run_game({"--frames", "640"}, "", "fixture_finale_open"));
}
