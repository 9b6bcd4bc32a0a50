#pragma once
// Drives the game binary through --drive: one command in, one answer line out, so a test can
// react to what the game shows (whose turn it is, when a menu is ready).
//
//   testsupport::Game g;                         // the scratch folder; g.fixture(...), g.keys(...) apply
//   testsupport::Drive d(g, {"--seed", "1"});    // adds --headless --drive --dir --state [--keys]
//   d.step(40);                                  // "frame 40 room_warning"; then d.frame(), d.room()
//   d.tap("Z");                                  // the next frame sees Z go down, the one after up
//   double hp = d.global("hp")[1].num();         // one global of the last frame run
//   auto souls = d.instances("Soul");            // live instances of a class and its descendants
//   ASSERT_TRUE(d.step_until([&] { return d.global("myfight").num() == 0; }, 300));
//   EXPECT_EQ(d.quit(), 0);                      // exit status; then g.json("state.json")
//   Drive w(g, {}, ZORBO_BIN, ":5");             // in a window on that X display (tests/support/xserver.h)
//
// send() gives the raw answer of any command ("ok", "error ...", "end F", JSON on one line).
// An answer that does not come within the timeout fails the test and reads as "".
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/harness.h"

namespace testsupport {

class Drive {
 public:
  Drive(const Game& g, const std::vector<std::string>& args = {}, const std::string& bin = ZORBO_BIN,
        const std::string& display = "")
      : game_(g) {
    std::signal(SIGPIPE, SIG_IGN);  // a game that died fails the test, not the test program
    std::vector<std::string> argv = g.command(bin, args);
    if (!display.empty()) argv.erase(argv.begin() + 1);  // --headless
    argv.push_back("--drive");
    int in[2], out[2];
    if (::pipe(in) != 0 || ::pipe(out) != 0) {
      ADD_FAILURE() << "no pipes";
      return;
    }
    std::string errfile = g.path("stderr.txt");
    std::remove(g.path("state.json").c_str());
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(in[0], STDIN_FILENO);
      ::dup2(out[1], STDOUT_FILENO);
      for (int fd : {in[0], in[1], out[0], out[1]}) ::close(fd);
      if (!display.empty()) {
        ::setenv("DISPLAY", display.c_str(), 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);  // the window is the point; no sound device is needed
      }
      exec_game(g.fixture_room(), errfile, argv);
    }
    ::close(in[0]);
    ::close(out[1]);
    to_game_ = in[1];
    from_game_ = out[0];
  }
  ~Drive() { finish(false); }
  Drive(const Drive&) = delete;
  Drive& operator=(const Drive&) = delete;

  // Seconds to wait for one answer (the sanitizer build runs a few hundred frames a second).
  int timeout_seconds = 300;

  // Sends one command line and returns its answer without the line end.
  std::string send(const std::string& command) {
    std::string line = command + "\n";
    if (to_game_ < 0 || ::write(to_game_, line.data(), line.size()) != static_cast<ssize_t>(line.size())) {
      ADD_FAILURE() << "the game takes no more commands: " << command << "\n" << err();
      return "";
    }
    return read_answer(command);
  }
  // The answer parsed as JSON (state, global, instances); null when it is not JSON.
  Json ask(const std::string& command) {
    std::string a = send(command);
    try {
      return Json::parse(a);
    } catch (const std::exception& e) {
      ADD_FAILURE() << command << ": not JSON (" << e.what() << "): " << a.substr(0, 200);
      return {};
    }
  }

  // Runs n frames; returns the answer ("frame F ROOM" or "end F") and keeps frame(), room().
  std::string step(long n = 1) {
    std::string a = send(n == 1 ? "step" : "step " + std::to_string(n));
    if (a.rfind("frame ", 0) == 0) {
      size_t sp = a.find(' ', 6);
      frame_ = std::stol(a.substr(6, sp - 6));
      room_ = sp == std::string::npos ? "" : a.substr(sp + 1);
    } else if (a.rfind("end ", 0) == 0) {
      frame_ = std::stol(a.substr(4));
      ended_ = true;
    } else {
      ADD_FAILURE() << "step " << n << " answered: " << a;
    }
    return a;
  }
  // Steps one frame at a time until ready() holds (checked first on the frame already run),
  // at most max_frames frames; false when it never held or the game ended.
  bool step_until(const std::function<bool()>& ready, long max_frames) {
    for (long i = 0;; ++i) {
      if (ready()) return true;
      if (i >= max_frames || ended_) return false;
      step();
    }
  }
  long frame() const { return frame_; }              // the last frame run
  const std::string& room() const { return room_; }  // the room its dump shows
  bool ended() const { return ended_; }              // the game ended itself

  // Key events for the next frame: tap("Z"), down("Left"), up("Left"); pad and touch lines
  // go through send("pad tap a"), send("touch down 0 100 200").
  std::string tap(const std::string& key) { return send("tap " + key); }
  std::string down(const std::string& key) { return send("down " + key); }
  std::string up(const std::string& key) { return send("up " + key); }

  Json state() { return ask("state"); }
  Json global(const std::string& name) { return ask("global " + name)[name]; }
  std::vector<Json> instances(const std::string& cls) { return ask("instances " + cls).a; }

  // Sends quit and waits for the game to end; its exit status.
  int quit() { return finish(true); }
  // Closes the command pipe without quit (the end of input) and waits; the exit status.
  int close_input() { return finish(false); }
  std::string err() const { return read_file(game_.path("stderr.txt")); }

 private:
  std::string read_answer(const std::string& command) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeout_seconds);
    for (;;) {
      size_t nl = buf_.find('\n');
      if (nl != std::string::npos) {
        std::string a = buf_.substr(0, nl);
        buf_.erase(0, nl + 1);
        return a;
      }
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      pollfd p{from_game_, POLLIN, 0};
      if (left.count() <= 0 || ::poll(&p, 1, static_cast<int>(left.count())) <= 0) {
        ADD_FAILURE() << "no answer to '" << command << "' in " << timeout_seconds << " s\n" << err();
        return "";
      }
      char b[65536];
      ssize_t n = ::read(from_game_, b, sizeof b);
      if (n <= 0) {
        ADD_FAILURE() << "the game closed its answers before '" << command << "'\n" << err();
        return "";
      }
      buf_.append(b, static_cast<size_t>(n));
    }
  }
  int finish(bool send_quit) {
    if (pid_ <= 0) return status_;
    if (send_quit) {
      std::string a = send("quit");
      if (a != "ok" && a.rfind("end ", 0) != 0) ADD_FAILURE() << "quit answered: " << a;
    }
    if (to_game_ >= 0) ::close(to_game_);
    to_game_ = -1;
    int st = 0;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeout_seconds);
    while (::waitpid(pid_, &st, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > deadline) {
        ADD_FAILURE() << "the game did not end";
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, &st, 0);
        break;
      }
      ::usleep(2000);
    }
    pid_ = -1;
    if (from_game_ >= 0) ::close(from_game_);
    from_game_ = -1;
    status_ = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
    return status_;
  }

  const Game& game_;
  pid_t pid_ = -1;
  int to_game_ = -1, from_game_ = -1;
  std::string buf_;
  long frame_ = 0;
  std::string room_;
  bool ended_ = false;
  int status_ = -1;
};

}  // namespace testsupport
