// The sanitizer build's leak check: leaks inside system libraries (a window's display and bus
// connections, a corrupt track's decoder) are let pass by tests/lsan.supp, a leak of the game's
// own still fails the run.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/leak_checked.h"
#include "tests/support/harness.h"

namespace {

using app::kLeakChecked;

const std::string kSuppressions =
    std::string("suppressions=") + ZORBO_SOURCE_DIR + "/tests/lsan.supp:print_suppressions=0";

struct Spawned {
  int status = -1;
  std::string err;
};

// Runs argv in `dir` with `env` added, stderr to a file there.
Spawned spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env, const std::string& dir) {
  Spawned r;
  std::string errfile = dir + "/stderr.txt";
  pid_t pid = ::fork();
  if (pid == 0) {
    for (const std::string& e : env) ::putenv(const_cast<char*>(e.c_str()));
    if (::chdir(dir.c_str()) != 0) std::_Exit(126);
    if (!std::freopen(errfile.c_str(), "w", stderr)) std::_Exit(126);
    ::dup2(2, 1);
    std::vector<char*> a;
    for (const auto& s : argv) a.push_back(const_cast<char*>(s.c_str()));
    a.push_back(nullptr);
    ::execv(a[0], a.data());
    std::_Exit(127);
  }
  int st = 0;
  ::waitpid(pid, &st, 0);
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
  r.err = testsupport::read_file(errfile);
  return r;
}

char* volatile g_sink;
__attribute__((noinline)) void lose_a_block() {
  for (int i = 0; i < 8; ++i) g_sink = new char[4096];
  g_sink = nullptr;
}

}  // namespace

// Run on purpose by the test below, in a child process: a leak in this program's own code.
TEST(LeakCheck, DISABLED_LeaksOnPurpose) { lose_a_block(); }

TEST(LeakCheck, AWindowedRunEndsCleanly) {
  if (!kLeakChecked) GTEST_SKIP() << "no leak check in this build";
  testsupport::Game g;
  // A window without a display: the off-screen video driver; sound as the machine has it.
  Spawned r = spawn({ZORBO_GAME_BIN, "--dir", g.dir(), "--frames", "20", "--seed", "1"},
                    {"SDL_VIDEODRIVER=offscreen", "LSAN_OPTIONS=" + kSuppressions}, g.dir());
  if (r.err.find("cannot start the display") != std::string::npos ||
      r.err.find("cannot open a window") != std::string::npos)
    GTEST_SKIP() << "no window on this machine: " << r.err;
  EXPECT_EQ(r.status, 0) << r.err.substr(0, 6000);
  EXPECT_EQ(r.err.find("LeakSanitizer"), std::string::npos) << r.err.substr(0, 6000);
}

TEST(LeakCheck, ALeakOfOurOwnStillFails) {
  if (!kLeakChecked) GTEST_SKIP() << "no leak check in this build";
  testsupport::Game g;
  char self[4096];
  ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
  ASSERT_GT(n, 0);
  self[n] = '\0';
  Spawned r = spawn({self, "--gtest_also_run_disabled_tests", "--gtest_filter=LeakCheck.DISABLED_LeaksOnPurpose"},
                    {"LSAN_OPTIONS=" + kSuppressions, "ASAN_OPTIONS=detect_leaks=1"}, g.dir());
  EXPECT_NE(r.status, 0);
  EXPECT_NE(r.err.find("detected memory leaks"), std::string::npos) << r.err.substr(0, 4000);
  EXPECT_NE(r.err.find("lose_a_block"), std::string::npos) << "the report names our function";
}
