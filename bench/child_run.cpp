/*
 * Forks a child for one benchmark command, silences it, replaces it with the program and waits,
 * then reports wall time, processor time, peak memory and exit status. The helpers build the
 * game's command line and pick a median.
 */
#include "bench/child_run.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "bench/bench.h"

namespace bench {

ChildRun run_child(const std::vector<std::string>& argv, const std::string& fixture, bool dummy_audio,
                   const std::vector<std::string>& env) {
  // putenv and execv take writable char pointers, and putenv keeps the pointer itself, so the
  // child works on copies that live until the program replaces it.
  std::vector<std::string> args = argv, vars = env;
  ChildRun r;
  std::fflush(nullptr);  // or the child's silencing would write out what the parent holds
  const double t0 = now();
  const pid_t pid = ::fork();
  if (pid == 0) {
    if (!fixture.empty()) ::setenv("ZORBO_FIXTURE", fixture.c_str(), 1);
    if (dummy_audio) ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    for (std::string& v : vars) ::putenv(v.data());
    std::vector<char*> c;
    for (auto& a : args) c.push_back(a.data());
    c.push_back(nullptr);
    if (!std::freopen("/dev/null", "w", stderr) || !std::freopen("/dev/null", "w", stdout)) std::_Exit(126);
    ::execv(c[0], c.data());
    // _Exit skips the exit handlers and stdio buffers inherited from the parent. 126 means the
    // silencing failed, 127 that execv returned.
    std::_Exit(127);
  }
  if (pid < 0) return r;
  int st = 0;
  struct rusage ru {};
  ::wait4(pid, &st, 0, &ru);
  r.wall = now() - t0;
  r.cpu = double(ru.ru_utime.tv_sec + ru.ru_stime.tv_sec) + double(ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) / 1e6;
  r.peak_kb = ru.ru_maxrss;
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return r;
}

std::vector<std::string> game_argv(const std::string& bin, const std::string& dir, long frames, bool windowed,
                                   const std::vector<std::string>& extra) {
  std::vector<std::string> argv = {
      bin, "--seed", "1", "--dir", dir, "--keys", dir + "/keys.txt", "--frames", std::to_string(frames)};
  if (!windowed) argv.insert(argv.begin() + 1, "--headless");
  argv.insert(argv.end(), extra.begin(), extra.end());
  return argv;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  // With an even count this is the upper middle value: {1, 2, 3, 4} gives 3.
  return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace bench
