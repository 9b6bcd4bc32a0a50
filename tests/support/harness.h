#pragma once
// Runs the game binary headless in a fresh scratch folder and reads back what it wrote.
//
//   testsupport::Game g;                        // a new empty working folder
//   g.write("controls.ini", "[KEYBOARD_CONTROLS]\n4=65\n");
//   g.keys("10 tap Z\n40 down Escape\n");
//   auto r = g.run({"--frames", "60", "--seed", "1"});   // --headless, --dir, --keys, --state added
//   EXPECT_EQ(r.state["room"].str(), "room_DARKempty");
//   auto s = g.state_at(31);                    // needs {"--state-at", "31:" + g.path("s31.json")}
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/json.h"

namespace testsupport {

inline std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// In a forked child: runs argv with ZORBO_FIXTURE naming `fixture` (or unset) and stderr into
// `errfile`; never returns.
[[noreturn]] inline void exec_game(const std::string& fixture, const std::string& errfile,
                                   const std::vector<std::string>& argv) {
  if (!fixture.empty()) ::setenv("ZORBO_FIXTURE", fixture.c_str(), 1);
  else ::unsetenv("ZORBO_FIXTURE");
  FILE* e = std::freopen(errfile.c_str(), "w", stderr);
  (void)e;
  std::vector<char*> cargv;
  for (const auto& a : argv) cargv.push_back(const_cast<char*>(a.c_str()));
  cargv.push_back(nullptr);
  ::execv(cargv[0], cargv.data());
  std::_Exit(127);
}

struct RunResult {
  int status = -1;  // exit status of the game
  std::string err;  // what it printed on stderr
  Json state;       // --state at exit (null when none was written)
};

class Game {
 public:
  // Copies the play folder's music (when present) only if asked: most tests need no files.
  explicit Game(bool with_music = false) {
    static std::atomic<int> counter{0};
    namespace fs = std::filesystem;
    dir_ = (fs::temp_directory_path() / ("zorbo-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++)))
               .string();
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    if (with_music && fs::exists(std::string(ZORBO_PLAY_DIR) + "/mus"))
      fs::copy(std::string(ZORBO_PLAY_DIR) + "/mus", dir_ + "/mus", fs::copy_options::recursive);
  }
  ~Game() {
    if (!::testing::Test::HasFailure()) std::filesystem::remove_all(dir_);
  }
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  const std::string& dir() const { return dir_; }
  std::string path(const std::string& rel) const { return dir_ + "/" + rel; }
  void write(const std::string& rel, const std::string& bytes) const {
    std::filesystem::path p(path(rel));
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
  }
  std::string read(const std::string& rel) const { return read_file(path(rel)); }
  bool exists(const std::string& rel) const { return std::filesystem::exists(path(rel)); }
  void keys(const std::string& script) {
    write("keys.txt", script);
    has_keys_ = true;
  }
  // Starts in a fixture room (see tests/fixtures/fixture_rooms.h) after the boot instead of the warning screen.
  void fixture(const std::string& room) { fixture_ = room; }
  const std::string& fixture_room() const { return fixture_; }

  // Runs build/zorbo --headless --dir DIR [--keys DIR/keys.txt] --state DIR/state.json ARGS.
  RunResult run(const std::vector<std::string>& args) const { return run_bin(ZORBO_BIN, args); }
  // The same with another build of the game.
  RunResult run_bin(const std::string& bin, const std::vector<std::string>& args) const {
    return exec(command(bin, args));
  }
  // The command line run_bin() starts.
  std::vector<std::string> command(const std::string& bin, const std::vector<std::string>& args) const {
    std::vector<std::string> argv = {bin, "--headless", "--dir", dir_, "--state", path("state.json")};
    if (has_keys_) {
      argv.push_back("--keys");
      argv.push_back(path("keys.txt"));
    }
    argv.insert(argv.end(), args.begin(), args.end());
    return argv;
  }
  // Same, with nothing added but --headless (for testing the command line itself).
  RunResult run_raw(const std::vector<std::string>& args) const {
    std::vector<std::string> argv = {ZORBO_BIN, "--headless"};
    argv.insert(argv.end(), args.begin(), args.end());
    return exec(argv);
  }
  Json json(const std::string& rel) const { return Json::parse(read(rel)); }
  // Adds "--state-at N:DIR/state-N.json" for each frame; read them back with state_at(N).
  static void add_state_at(std::vector<std::string>& args, std::initializer_list<long> frames, const Game& g) {
    for (long f : frames) {
      args.push_back("--state-at");
      args.push_back(std::to_string(f) + ":" + g.path("state-" + std::to_string(f) + ".json"));
    }
  }
  Json state_at(long frame) const { return json("state-" + std::to_string(frame) + ".json"); }

 private:
  RunResult exec(const std::vector<std::string>& argv) const {
    RunResult r;
    std::string errfile = path("stderr.txt");
    std::remove(path("state.json").c_str());
    pid_t pid = ::fork();
    if (pid == 0) { exec_game(fixture_, errfile, argv); }
    int st = 0;
    ::waitpid(pid, &st, 0);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
    r.err = read_file(errfile);
    if (std::filesystem::exists(path("state.json"))) r.state = Json::parse(read_file(path("state.json")));
    return r;
  }
  std::string dir_;
  std::string fixture_;
  bool has_keys_ = false;
};

// The instances of a class in a state dump.
inline std::vector<Json> instances_of(const Json& state, const std::string& cls) {
  std::vector<Json> out;
  for (const Json& i : state["instances"].a)
    if (i["class"].str() == cls) out.push_back(i);
  return out;
}

}  // namespace testsupport
