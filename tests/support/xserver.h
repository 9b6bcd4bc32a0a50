#pragma once
// A private X server (Xvfb) with no window manager, for tests of the real window: what the
// screen shows (xwd) and where a window is (xwininfo).
//
//   testsupport::XServer x(1920, 1080);
//   if (!x.ok()) GTEST_SKIP() << x.why();
//   Drive d(g, {}, ZORBO_BIN, x.display());      // the game in a window on it
//   Picture screen;  x.grab(screen);
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/support/harness.h"
#include "tests/support/picture.h"

namespace testsupport {

// The path of a program on PATH, or "".
inline std::string find_program(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/bin:/bin";
  for (size_t a = 0; a <= dirs.size();) {
    size_t b = dirs.find(':', a);
    if (b == std::string::npos) b = dirs.size();
    std::string p = dirs.substr(a, b - a) + "/" + name;
    if (b > a && ::access(p.c_str(), X_OK) == 0) return p;
    a = b + 1;
  }
  return "";
}

// A command's stdout, or "" when it could not run.
inline std::string command_output(const std::string& cmd) {
  std::string out;
  FILE* p = ::popen(cmd.c_str(), "r");
  if (!p) return out;
  char buf[65536];
  for (size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
  ::pclose(p);
  return out;
}

class XServer {
 public:
  XServer(int w, int h) {
    for (const char* tool : {"Xvfb", "xwd", "xwininfo"})
      if (find_program(tool).empty()) {
        why_ = std::string("no ") + tool + " on this machine (tools/setup-deps installs it)";
        return;
      }
    int fds[2];
    if (::pipe(fds) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(fds[0]);
      std::freopen("/dev/null", "w", stderr);
      std::string fd = std::to_string(fds[1]), screen = std::to_string(w) + "x" + std::to_string(h) + "x24";
      ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
               static_cast<char*>(nullptr));
      std::_Exit(127);
    }
    ::close(fds[1]);
    // Xvfb writes its display number once it takes clients.
    std::string number;
    char c;
    while (::read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    ::close(fds[0]);
    if (number.empty()) {
      why_ = "Xvfb did not start";
      return;
    }
    display_ = ":" + number;
  }
  ~XServer() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
  }
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;

  bool ok() const { return !display_.empty(); }
  const std::string& why() const { return why_; }
  const std::string& display() const { return display_; }

  // The whole screen, as xwd gives it (24 or 32 bits a pixel, either byte order).
  bool grab(Picture& out) const {
    std::string d = command_output("xwd -root -silent -display " + display_);
    if (d.size() < 100) return false;
    auto u32 = [&](size_t at) {
      return uint32_t(uint8_t(d[at])) << 24 | uint32_t(uint8_t(d[at + 1])) << 16 | uint32_t(uint8_t(d[at + 2])) << 8 |
             uint32_t(uint8_t(d[at + 3]));
    };
    const uint32_t header = u32(0), w = u32(16), h = u32(20), byte_order = u32(28), bits = u32(44), line = u32(48),
                   colours = u32(76);
    const size_t bytes = bits / 8, start = header + size_t(colours) * 12;
    if (bytes < 3 || bytes > 4 || d.size() < start + size_t(line) * h) return false;
    out.w = int(w);
    out.h = int(h);
    out.rgba.assign(size_t(w) * h * 4, 255);
    for (size_t y = 0; y < h; ++y)
      for (size_t x = 0; x < w; ++x) {
        const size_t at = start + y * line + x * bytes;
        uint32_t v = 0;
        for (size_t k = 0; k < bytes; ++k) {
          uint32_t b = uint8_t(d[at + k]);
          v |= byte_order == 0 ? b << (8 * k) : b << (8 * (bytes - 1 - k));
        }
        unsigned char* p = &out.rgba[(y * w + x) * 4];
        p[0] = uint8_t(v >> 16);
        p[1] = uint8_t(v >> 8);
        p[2] = uint8_t(v);
      }
    return true;
  }

  struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
  };
  // The window of that name on the screen; w = 0 when there is none.
  Rect window(const std::string& name) const {
    std::string info = command_output("xwininfo -display " + display_ + " -name '" + name + "' 2>/dev/null");
    Rect r;
    auto field = [&](const std::string& label) {
      size_t p = info.find(label);
      return p == std::string::npos ? 0 : std::atoi(info.c_str() + p + label.size());
    };
    r.x = field("Absolute upper-left X:");
    r.y = field("Absolute upper-left Y:");
    r.w = field("Width:");
    r.h = field("Height:");
    return r;
  }

 private:
  pid_t pid_ = -1;
  std::string display_, why_;
};

}  // namespace testsupport
