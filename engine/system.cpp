/*
 * Holds the runtime's window state, clock, random generator and message list in a single object
 * reached through sys(). Window setters change the state first and then call the back end's apply,
 * if one is installed, so the state is already current when it runs. The clock moves only when
 * clock_frame is called. Random draws share one generator, so a draw shifts the results of those
 * after it, and a run repeats only with the same seed and the same order of draws.
 */
#include "engine/system.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>

namespace eng {
namespace {
struct SystemState {
  WindowState win;
  WindowBackend backend;
  bool headless = false;
  // clock
  double total_s = 0, second_mark = 0;
  int frames_this_second = 0;
  double fps = 0;
  int64_t delta_us = 0;
  // random
  std::mt19937_64 gen{1};
  uint64_t seed = 1;
  bool forced = false;
  uint64_t forced_seed = 0;
  // messages
  std::vector<std::string> messages;
  std::function<void(const std::string&)> box;
};
// Built on first use, so it is ready even for a call made while other globals are being
// constructed.
SystemState& sys() {
  static SystemState s;
  return s;
}
void apply_window() {
  if (sys().backend.apply) sys().backend.apply();
}
}  // namespace

WindowState& window_state() { return sys().win; }
void window_set_size(int w, int h) {
  sys().win.width = w;
  sys().win.height = h;
  sys().win.centred = false;
  apply_window();
}
void window_center() {
  sys().win.centred = true;
  ++sys().win.centre_requests;
  apply_window();
}
void window_set_fullscreen(bool on) {
  sys().win.fullscreen = on;
  apply_window();
}
bool window_get_fullscreen() { return sys().win.fullscreen; }
void window_set_caption(const std::string& s) {
  sys().win.caption = s;
  apply_window();
}
const std::string& window_get_caption() { return sys().win.caption; }
int display_get_width() { return sys().win.display_w; }
int display_get_height() { return sys().win.display_h; }
void window_set_backend(WindowBackend b) { sys().backend = std::move(b); }

void clock_frame(double seconds) {
  SystemState& s = sys();
  s.delta_us = static_cast<int64_t>(std::llround(seconds * 1e6));
  s.total_s += seconds;
  ++s.frames_this_second;
  // The margin lets thirty frames of 1/30 s count as a second even if their sum falls just short
  // of 1.
  if (s.total_s - s.second_mark >= 1.0 - 1e-9) {
    s.fps = s.frames_this_second;
    s.frames_this_second = 0;
    // The mark moves to now, not on by one second, so a long frame leaves no backlog.
    s.second_mark = s.total_s;
  }
}
double fps_measured() { return sys().fps; }
int64_t delta_time_us() { return sys().delta_us; }
double current_time_ms() { return sys().total_s * 1000.0; }

void random_set_seed(uint64_t seed) {
  sys().seed = seed;
  sys().gen.seed(seed);
}
uint64_t random_get_seed() { return sys().seed; }
void random_force_seed(uint64_t seed) {
  sys().forced = true;
  sys().forced_seed = seed;
  random_set_seed(seed);
}
void randomize() {
  // A forced seed restarts the same sequence on every call.
  if (sys().forced) {
    random_set_seed(sys().forced_seed);
    return;
  }
  auto t = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  random_set_seed(static_cast<uint64_t>(t) ^ 0x9E3779B97F4A7C15ull);
}
namespace {
// 53 random bits as a real in [0, 1); the same on every platform.
double unit() { return static_cast<double>(sys().gen() >> 11) * (1.0 / 9007199254740992.0); }
}  // namespace
double random(double n) { return unit() * n; }
int64_t irandom(int64_t n) {
  // irandom(-5) gives -5 to 0. Zero returns at once and uses up no random number.
  if (n <= 0) return n < 0 ? -irandom(-n) : 0;
  // unit() stays below 1, so n = 5 scales to below 6 and floors to 0 to 5.
  return static_cast<int64_t>(std::floor(unit() * static_cast<double>(n + 1)));
}
double random_range(double a, double b) { return a + unit() * (b - a); }
int64_t irandom_range(int64_t a, int64_t b) {
  if (b < a) std::swap(a, b);
  return a + irandom(b - a);
}

void show_message(const std::string& text) {
  sys().messages.push_back(text);
  if (sys().headless || !sys().box) {
    std::fprintf(stderr, "%s\n", text.c_str());
  } else {
    sys().box(text);
  }
}
void show_error(const std::string& text, bool fatal) {
  sys().messages.push_back(text);
  std::fprintf(stderr, "%s%s\n", fatal ? "fatal: " : "", text.c_str());
  // stderr gets the text even when a box follows, unlike in show_message.
  if (!sys().headless && sys().box) sys().box(text);
}
void report_problem(const std::string& text) {
  sys().messages.push_back(text);
  std::fprintf(stderr, "%s\n", text.c_str());
}
const std::vector<std::string>& messages_shown() { return sys().messages; }
void set_message_backend(std::function<void(const std::string&)> box) { sys().box = std::move(box); }

void set_headless(bool on) { sys().headless = on; }
bool headless() { return sys().headless; }

constexpr double kEps = 1e-9;
bool approx_eq(double a, double b) { return std::fabs(a - b) < kEps; }
// The tolerance favours true: 0.9999999999 counts as at least 1.
bool approx_ge(double a, double b) { return a > b - kEps; }
bool approx_le(double a, double b) { return a < b + kEps; }

}  // namespace eng
