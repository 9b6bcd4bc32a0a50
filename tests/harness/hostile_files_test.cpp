// The game against files that are not what their names promise, end to end: settings files
// that are pipes, a folder for a track, outputs that are pipes, links or a full disk, a folder
// for a key script, absurd text numbers, temporary files of a killed run. (Absurd volumes:
// tests/e2e_core/config_files_test.cpp.)
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

#include "tests/frontend/flow.h"
#include "tests/support/harness.h"

using testsupport::Game;
using testsupport::Json;
namespace fs = std::filesystem;

namespace {

// Opens a named pipe for writing after `wait`, and again until stopped, so a game stuck
// opening it for reading gets going again (and the test fails rather than hangs).
class Unblocker {
 public:
  Unblocker(const std::string& path, std::chrono::seconds wait) {
    t_ = std::thread([this, path, wait] {
      std::unique_lock<std::mutex> l(m_);
      if (cv_.wait_for(l, wait, [this] { return stop_; })) return;
      while (!stop_) {
        int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) {
          fired_ = true;
          ::close(fd);
        }
        cv_.wait_for(l, std::chrono::milliseconds(20), [this] { return stop_; });
      }
    });
  }
  ~Unblocker() { stop(); }
  void stop() {
    {
      std::lock_guard<std::mutex> l(m_);
      stop_ = true;
    }
    cv_.notify_all();
    if (t_.joinable()) t_.join();
  }
  bool fired() const { return fired_; }

 private:
  std::mutex m_;
  std::condition_variable cv_;
  bool stop_ = false;
  std::atomic<bool> fired_{false};
  std::thread t_;
};

// Reads a named pipe from another thread until the game is done with it.
class PipeReader {
 public:
  explicit PipeReader(const std::string& path) {
    fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK);
    t_ = std::thread([this] {
      char buf[4096];
      for (;;) {
        ssize_t n = fd_ >= 0 ? ::read(fd_, buf, sizeof buf) : -1;
        if (n > 0) {
          got_.append(buf, static_cast<size_t>(n));
          continue;
        }
        if (done_) return;  // the game has exited: nothing more will come
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      }
    });
  }
  // Call after the game exited.
  std::string finish() {
    done_ = true;
    t_.join();
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    return got_;
  }
  ~PipeReader() {
    if (t_.joinable()) finish();
  }

 private:
  int fd_ = -1;
  std::atomic<bool> done_{false};
  std::string got_;
  std::thread t_;
};

bool is_fifo(const std::string& p) {
  struct stat st;
  return ::lstat(p.c_str(), &st) == 0 && S_ISFIFO(st.st_mode);
}

// Runs the game with its stdout on a pipe; returns the exit status and what came out.
int run_with_stdout(const std::vector<std::string>& argv, std::string& out) {
  int p[2];
  if (::pipe(p) != 0) return -1;
  pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(p[1], 1);
    ::close(p[0]);
    ::close(p[1]);
    int devnull = ::open("/dev/null", O_WRONLY);  // only ever opened, never replaced
    if (devnull >= 0) ::dup2(devnull, 2);
    std::vector<char*> a;
    for (const auto& s : argv) a.push_back(const_cast<char*>(s.c_str()));
    a.push_back(nullptr);
    ::execv(a[0], a.data());
    std::_Exit(127);
  }
  ::close(p[1]);
  char buf[4096];
  ssize_t n;
  while ((n = ::read(p[0], buf, sizeof buf)) > 0) out.append(buf, static_cast<size_t>(n));
  ::close(p[0]);
  int st = 0;
  ::waitpid(pid, &st, 0);
  return WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
}

// A tiny file system with no room left, when this machine lets us mount one.
class FullDisk {
 public:
  explicit FullDisk(const std::string& dir) : dir_(dir) {
    fs::create_directories(dir);
    if (::mount("tmpfs", dir.c_str(), "tmpfs", 0, "size=64k") != 0) return;
    mounted_ = true;
    int fd = ::open((dir + "/filler").c_str(), O_WRONLY | O_CREAT, 0600);
    std::string block(4096, 'x');
    while (fd >= 0 && ::write(fd, block.data(), block.size()) > 0) {}
    if (fd >= 0) ::close(fd);
  }
  ~FullDisk() {
    if (mounted_) ::umount(dir_.c_str());
  }
  bool mounted() const { return mounted_; }

 private:
  std::string dir_;
  bool mounted_ = false;
};

}  // namespace

TEST(HostileFiles, ASettingsFileThatIsAPipeReadsAsMissing) {
  struct Case {
    const char* name;
    bool read_at_start;  // the touch layouts are only read back when the editor saves them
  } cases[] = {{"config_options.ini", true},
               {"controls.ini", true},
               {"mobile_config.ini", true},
               {"touchconfig.ini", false},
               {"touchconfig_button.ini", false}};
  for (const Case& c : cases) {
    Game g;
    ASSERT_EQ(::mkfifo(g.path(c.name).c_str(), 0600), 0);
    Unblocker unblock(g.path(c.name), std::chrono::seconds(30));
    auto r = g.run({"--frames", "3", "--seed", "1"});
    unblock.stop();
    EXPECT_FALSE(unblock.fired()) << c.name << " held up the start";
    EXPECT_EQ(r.status, 0) << c.name << ": " << r.err;
    EXPECT_EQ(r.state["frame"].num(), 3) << c.name;
    if (c.read_at_start) {
      EXPECT_NE(r.err.find(std::string(c.name) + " is not a regular file"), std::string::npos)
          << c.name << ": " << r.err;
    }
  }
}

TEST(HostileFiles, AFolderInPlaceOfTheSetupMusicPlaysSilence) {
  Game g;
  fs::create_directories(g.path("mus/setup_room.ogg"));
  g.keys(flow::fast_keys());
  auto r = g.run({"--frames", std::to_string(flow::kSetupFast + 5), "--seed", "1"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.state["room"].str(), "room_DARKempty");
  EXPECT_NE(r.err.find("mus/setup_room.ogg is not a regular file; playing silence"), std::string::npos) << r.err;
}

TEST(HostileFiles, ACorruptTrackPlaysSilenceAndLeavesNothingBehind) {
  Game g(true);
  std::string track = g.read("mus/setup_room.ogg");
  ASSERT_GT(track.size(), 4096u) << "the play folder has no music";
  // A broken code book in the stream's set-up header, which the decoder refuses.
  track[2000] = static_cast<char>(track[2000] ^ 0xFF);
  g.write("mus/setup_room.ogg", track);
  g.keys(flow::fast_keys());
  auto r = g.run({"--frames", std::to_string(flow::kSetupFast + 5), "--seed", "1"});
  // In the sanitizer build a leak at exit would end the run with another status.
  ASSERT_EQ(r.status, 0) << r.err.substr(0, 4000);
  EXPECT_EQ(r.state["room"].str(), "room_DARKempty");
  EXPECT_NE(r.err.find("mus/setup_room.ogg cannot be decoded; playing silence"), std::string::npos) << r.err;
}

TEST(HostileFiles, StateDumpsReachWhatStandsAtTheirPath) {
  Game g, other;
  // A symlink: its target gets the dump and the link stays.
  fs::create_symlink(other.path("real.json"), g.path("link.json"));
  // A named pipe: its reader gets the dump and it stays a pipe.
  ASSERT_EQ(::mkfifo(g.path("pipe.json").c_str(), 0600), 0);
  PipeReader reader(g.path("pipe.json"));
  auto r = g.run({"--frames", "3", "--seed", "1", "--state-at", "2:" + g.path("link.json"), "--state-at",
                  "3:" + g.path("pipe.json")});
  std::string piped = reader.finish();
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(fs::is_symlink(g.path("link.json")));
  EXPECT_EQ(other.json("real.json")["frame"].num(), 2);
  EXPECT_TRUE(is_fifo(g.path("pipe.json"))) << "the pipe was replaced by a file";
  EXPECT_EQ(Json::parse(piped)["frame"].num(), 3) << piped;

  // A link to the game's own stdout (what /dev/stdout is) reaches the pipe on its stdout.
  fs::create_symlink("/proc/self/fd/1", g.path("stdout.json"));
  std::string out;
  int status = run_with_stdout(
      {ZORBO_BIN, "--headless", "--dir", g.dir(), "--frames", "2", "--state", g.path("stdout.json")}, out);
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(fs::is_symlink(g.path("stdout.json")));
  EXPECT_EQ(Json::parse(out)["frame"].num(), 2) << out;
}

TEST(HostileFiles, AFailedShotOrDumpIsReportedAndLeavesNoFile) {
  Game g;
  FullDisk full(g.path("full"));
  // Without a mount, a folder that is not there fails the same way.
  const std::string where = full.mounted() ? g.path("full") : g.path("missing/folder");
  auto r = g.run({"--frames", "3", "--seed", "1", "--shot", "2:" + where + "/f2.png"});
  EXPECT_EQ(r.status, 1) << r.err;
  EXPECT_NE(r.err.find("could not write " + where + "/f2.png"), std::string::npos) << r.err;
  EXPECT_FALSE(fs::exists(where + "/f2.png")) << "a broken picture was left";
  EXPECT_EQ(r.state["frame"].num(), 3) << "the run goes on to its end";
  auto d = g.run({"--frames", "3", "--seed", "1", "--state-at", "2:" + where + "/s2.json"});
  EXPECT_EQ(d.status, 1) << d.err;
  EXPECT_FALSE(fs::exists(where + "/s2.json"));
  if (full.mounted()) {
    for (const auto& e : fs::directory_iterator(where)) EXPECT_EQ(e.path().filename(), "filler");
  }
}

TEST(HostileFiles, AFolderAsKeyScriptIsRefused) {
  Game g;
  fs::create_directories(g.path("keys.d"));
  auto r = g.run({"--keys", g.path("keys.d"), "--frames", "3"});
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("cannot read key script " + g.path("keys.d")), std::string::npos) << r.err;
  EXPECT_TRUE(r.state.is_null()) << "stopped before the first frame";
}

TEST(HostileFiles, TemporaryFilesOfAKilledRunAreRemovedAtStart) {
  Game g;
  g.write("controls.ini.tmp999999999", "[KEYBOARD_CONTROLS]\n0=");
  g.write("config/zorbo_config.ini.tmp999999998", "[Tarn");
  g.write("mus/setup_room.ogg.tmp999999997", "");  // not a folder the game writes in
  g.write("notes.tmp", "");
  auto r = g.run({"--frames", "2", "--seed", "1"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_FALSE(g.exists("controls.ini.tmp999999999"));
  EXPECT_FALSE(g.exists("config/zorbo_config.ini.tmp999999998"));
  EXPECT_TRUE(g.exists("mus/setup_room.ogg.tmp999999997"));
  EXPECT_TRUE(g.exists("notes.tmp"));
}

TEST(HostileFiles, HugeNumbersInTheWriterAreHarmless) {
  for (const char* v : {"1e308", "-1e308"}) {
    Game g;
    g.fixture("fx_writer");
    g.write("fx_writer.ini",
            std::string("[writer]\ntyper=") + v + "\nspecial=" + v + "\ntextsound=" + v + "\nmsg0=\"*你好/%\"\n");
    auto r = g.run({"--frames", "45", "--seed", "1"});
    EXPECT_EQ(r.status, 0) << v << ": " << r.err;
    EXPECT_EQ(r.err.find("runtime error"), std::string::npos) << r.err;
    EXPECT_EQ(testsupport::instances_of(r.state, "BlipLog").size(), 1u) << "the test room ran";
  }
}
