// The game in a real window (a virtual display of our own when Xvfb is installed and none is
// set), each figure against its goal: the time from process start to the first presented
// frame, windowed and headless, and at 30 frames per second the share of one core and the
// peak memory in a whole fight (the setup room, the fight lost to the game-over screen and
// back), the battle room and the finale, and the share of a core in the worst second of the
// densest attack: attack 48 of a hard fight played from the setup room.
//
// With ZORBO_BENCH_BEFORE naming another build folder (one that holds zorbo, zorbo_fixtures
// and playdir), every figure is measured for that build too, in turns with this one, so the
// two stand side by side under the same load.
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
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

// A scratch folder holding a build's play folder and the scene's files, and the command
// line that plays the scene there.
struct Prepared {
  fs::path dir;
  std::vector<std::string> argv;
  Prepared(const fs::path& build, const Scene& s, bool windowed, const std::string& tag) {
    dir = fs::temp_directory_path() / ("zorbo-bench-window-" + std::to_string(::getpid()) + tag);
    fs::remove_all(dir);
    fs::create_directories(dir);
    if (fs::exists(build / "playdir")) fs::copy(build / "playdir", dir, fs::copy_options::recursive);
    if (!s.stats.empty()) {
      fs::create_directories(dir / "config");
      std::ofstream(dir / "config" / "zorbo_config.ini") << s.stats;
    }
    std::ofstream(dir / "keys.txt") << s.keys;
    argv = bench::game_argv((build / (s.fixture.empty() ? "zorbo" : "zorbo_fixtures")).string(), dir.string(), s.frames,
                            windowed, s.args);
  }
  ~Prepared() { fs::remove_all(dir); }
};

// Runs one build's game on a scene to its end.
Usage run(const fs::path& build, const Scene& s, bool windowed) {
  Prepared p(build, s, windowed, "");
  return bench::run_child(p.argv, s.fixture, true);
}

double seconds(clockid_t clock) {
  timespec t{};
  if (::clock_gettime(clock, &t) != 0) return -1;
  return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// A game run under --drive: the bench asks for frames and reads the answers as they come,
// and reads the processor time of the whole process (every thread) while it runs.
class Driven {
 public:
  Driven(const fs::path& build, const Scene& s, bool windowed, const std::string& tag)
      : prepared_(build, s, windowed, tag) {
    std::vector<std::string> args = prepared_.argv;
    args.push_back("--drive");
    int in[2], out[2];
    if (::pipe(in) != 0) return;
    if (::pipe(out) != 0) {
      ::close(in[0]);
      ::close(in[1]);
      return;
    }
    std::fflush(nullptr);
    start_ = bench::now();
    pid_ = ::fork();
    if (pid_ == 0) {
      if (!s.fixture.empty()) ::setenv("ZORBO_FIXTURE", s.fixture.c_str(), 1);
      ::setenv("SDL_AUDIODRIVER", "dummy", 0);
      ::dup2(in[0], STDIN_FILENO);
      ::dup2(out[1], STDOUT_FILENO);
      for (int fd : {in[0], in[1], out[0], out[1]}) ::close(fd);
      if (!std::freopen("/dev/null", "w", stderr)) std::_Exit(126);
      std::vector<char*> c;
      for (auto& a : args) c.push_back(a.data());
      c.push_back(nullptr);
      ::execv(c[0], c.data());
      std::_Exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    to_ = in[1];
    from_ = out[0];
    if (pid_ < 0 || ::clock_getcpuclockid(pid_, &clock_) != 0) clock_ = -1;
  }
  ~Driven() { finish(); }

  bool ok() const { return pid_ > 0 && clock_ != -1; }
  double started() const { return start_; }
  double cpu() const { return ok() ? seconds(clock_) : -1; }

  // One command and its answer; `idle` runs about every `every` seconds while it waits.
  // Empty when the game went away.
  std::string ask(const std::string& command, const std::function<void()>& idle = {}, double every = 0.05) {
    if (!ok()) return "";
    const std::string line = command + "\n";
    if (::write(to_, line.data(), line.size()) != ssize_t(line.size())) return "";
    for (;;) {
      size_t nl = buf_.find('\n');
      if (nl != std::string::npos) {
        std::string answer = buf_.substr(0, nl);
        buf_.erase(0, nl + 1);
        return answer;
      }
      pollfd p{from_, POLLIN, 0};
      int n = ::poll(&p, 1, int(every * 1000));
      if (n == 0) {
        if (idle) idle();
        continue;
      }
      char chunk[4096];
      ssize_t got = n > 0 ? ::read(from_, chunk, sizeof chunk) : -1;
      if (got <= 0) return "";
      buf_.append(chunk, size_t(got));
    }
  }
  // A number the answer to `global NAME` holds.
  double global(const std::string& name) {
    std::string a = ask("global " + name);
    size_t colon = a.find(':');
    return colon == std::string::npos ? -1e9 : std::strtod(a.c_str() + colon + 1, nullptr);
  }

  void finish() {
    if (pid_ <= 0) return;
    if (to_ >= 0) {
      const char quit[] = "quit\n";
      if (::write(to_, quit, sizeof quit - 1) < 0) ::kill(pid_, SIGTERM);
      ::close(to_);
    }
    if (from_ >= 0) ::close(from_);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
    to_ = from_ = -1;
  }

 private:
  Prepared prepared_;
  pid_t pid_ = -1;
  int to_ = -1, from_ = -1;
  clockid_t clock_ = -1;
  double start_ = 0;
  std::string buf_;
};

// From process start to the answer of the first frame, which comes once it was presented.
double first_frame_ms(const fs::path& build, bool windowed) {
  Driven d(build, {"first", "", {}, "", "", 1}, windowed, "-first");
  std::string a = d.ask("step 1");
  const bool shown = a.rfind("frame 1 ", 0) == 0 || a == "end 1";
  return shown ? (bench::now() - d.started()) * 1000 : 0;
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

// A display for the windowed figures: the one we have, or a virtual one we start on a
// display number Xvfb finds free and tells us.
struct Display {
  pid_t xvfb = -1;
  bool ok = false;
  Display() {
    if (std::getenv("DISPLAY")) {
      ok = true;
      return;
    }
    const char* p = "/usr/bin/Xvfb";
    int fd[2];
    if (!fs::exists(p) || ::pipe(fd) != 0) return;
    xvfb = ::fork();
    if (xvfb == 0) {
      ::close(fd[0]);
      if (!std::freopen("/dev/null", "w", stderr)) std::_Exit(126);
      const std::string out = std::to_string(fd[1]);
      ::execl(p, p, "-displayfd", out.c_str(), "-screen", "0", "1920x1080x24", static_cast<char*>(nullptr));
      std::_Exit(127);
    }
    ::close(fd[1]);
    std::string number;
    for (pollfd r{fd[0], POLLIN, 0}; xvfb > 0 && number.find('\n') == std::string::npos;) {
      char c[16];
      ssize_t n = ::poll(&r, 1, 10000) == 1 ? ::read(fd[0], c, sizeof c) : -1;
      if (n <= 0) break;
      number.append(c, size_t(n));
    }
    ::close(fd[0]);
    if (xvfb < 0 || number.find('\n') == std::string::npos) return;
    ::setenv("DISPLAY", (":" + number.substr(0, number.find('\n'))).c_str(), 1);
    ok = true;
  }
  ~Display() {
    if (xvfb > 0) {
      ::kill(xvfb, SIGTERM);
      ::waitpid(xvfb, nullptr, 0);
      if (ok) ::unsetenv("DISPLAY");
    }
  }
};

constexpr double kStartGoalMs = 300, kShareGoal = 5, kMemGoalMb = 100;

// From the setup room into the fight, FIGHT chosen for every hero and every text and bar
// confirmed, the soul never moved: the heroes fall to the boss's attacks, the game-over screen
// passes and the setup room comes back, about 2100 frames with seed 1.
std::string fight_keys() {
  std::string k = "150 down Backspace\n152 up Backspace\n";
  for (int f = 250; f <= 2100; f += 6) k += std::to_string(f) + " tap Z\n";
  return k;
}

// The densest attack as a player meets it: hard mode switched on in the party menu of the
// setup room (its MODE page, the second row), the fight started, FIGHT for every hero and
// every text confirmed, the heroes too strong to fall. With seed 1 the boss makes attack 48
// for the first time near frame 8340.
constexpr long kHardFightFrames = 12000;
std::string hard_fight_keys() {
  std::string k = "33 tap Left\n36 tap Z\n39 tap Down\n42 tap Z\n45 tap X\n48 tap Backspace\n";
  for (long f = 120; f < kHardFightFrames; f += 6) k += std::to_string(f) + " tap Z\n";
  return k;
}
const char* const kUnbreakableHeroes =
    "[Tarn_Stats]\ntarn_hp_=99999\ntarn_maxhp_=99999\n[Wenda_Stats]\nwenda_hp_=99999\nwenda_maxhp_=99999\n"
    "[Oberin_Stats]\noberin_hp_=99999\noberin_maxhp_=99999\n";
// The enemy phase of attack 48 lasts this many frames; no other attack's is as long.
constexpr double kAttack48Frames = 270;

// The share of a core in the worst second of attack 48, windowed at 30 frames per second,
// and the mean over the attack; zeros when the game failed or never made the attack.
struct Worst {
  double worst = 0, mean = 0;
};
const Scene kHardFight{"", "", {"--room", "room_DARKempty"}, hard_fight_keys(), kUnbreakableHeroes, kHardFightFrames};
Worst attack_48(Driven& d) {
  // Ten frames at a time until the phase's timer shows the attack just begun.
  long frame = 0;
  double timer = -1;
  for (;;) {
    std::string a = d.ask("step 10");
    if (a.rfind("frame ", 0) != 0) return {};
    frame = std::strtol(a.c_str() + 6, nullptr, 10);
    timer = d.global("turntimer");
    if (timer > kAttack48Frames - 10 && timer <= kAttack48Frames && d.global("hard_mode") == 1) break;
    if (frame > kHardFightFrames - 600) return {};
  }
  // The rest of the attack in one step, a little beyond its end, the processor time read
  // every 50 ms; only readings inside the attack count.
  const double left = timer + 15, start = bench::now(), end = start + timer / 30;
  std::vector<std::pair<double, double>> at;  // wall seconds, processor seconds
  auto sample = [&] {
    double t = bench::now(), c = d.cpu();
    if (t <= end && c >= 0) at.push_back({t, c});
  };
  sample();
  if (d.ask("step " + std::to_string(long(left)), sample).rfind("frame ", 0) != 0 || at.size() < 2) return {};
  Worst w;
  w.mean = 100 * (at.back().second - at.front().second) / (at.back().first - at.front().first);
  for (size_t i = 0, j = 0; i < at.size(); ++i) {
    j = std::max(j, i);
    while (j < at.size() && at[j].first - at[i].first < 1) ++j;
    if (j == at.size()) break;
    w.worst = std::max(w.worst, 100 * (at[j].second - at[i].second) / (at[j].first - at[i].first));
  }
  return w;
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
      for (size_t b = 0; b < builds.size(); ++b)
        if (double v = first_frame_ms(builds[b], windowed); v > 0) ms[b].push_back(v);
    report(windowed ? "start-up to the first presented frame" : "start-up to the end of the first frame, headless",
           median(ms[0]), median(ms[1]), "ms", kStartGoalMs);
  }
  {
    // Both builds at once, each in its own window, so both see the same load; about five
    // minutes, most of it the fight before the attack.
    std::vector<std::unique_ptr<Driven>> games;
    for (size_t b = 0; b < builds.size(); ++b)
      games.push_back(std::make_unique<Driven>(builds[b], kHardFight, true, b == 0 ? "-after" : "-before"));
    Worst w[2];
    std::vector<std::thread> play;
    for (size_t b = 0; b < builds.size(); ++b) play.emplace_back([&, b] { w[b] = attack_48(*games[b]); });
    for (std::thread& t : play) t.join();
    report("share of a core, worst second of attack 48 (hard)", w[0].worst, w[1].worst, "%", kShareGoal);
    report("share of a core, mean of attack 48 (hard)", w[0].mean, w[1].mean, "%", kShareGoal);
  }
  const Scene scenes[] = {
      {"a whole fight, lost (setup room and back)", "", {"--room", "room_DARKempty"}, fight_keys(), "", 2100},
      {"battle room", "", {"--room", "room_cc_joker"}, "", "", 300},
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
