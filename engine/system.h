#pragma once
// Window, clock, random generator and the message boxes of the runtime.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace eng {

// Window. Headless runs keep the same state without a window.
struct WindowState {
  int width = 640, height = 480;
  bool fullscreen = false;
  bool centred = false;          // centred since the last resize
  unsigned centre_requests = 0;  // counts window_center() calls, so a back end centres once each
  int display_w = 1920, display_h = 1080;
  std::string caption;
};
WindowState& window_state();
void window_set_size(int w, int h);
void window_center();
void window_set_fullscreen(bool on);
bool window_get_fullscreen();
void window_set_caption(const std::string& s);
const std::string& window_get_caption();
int display_get_width();
int display_get_height();
// The window back end (app/) installs these; without them the state above is all there is.
struct WindowBackend {
  std::function<void()> apply;  // push size/fullscreen/caption/centring to the real window
};
void window_set_backend(WindowBackend b);

// Clock. In a window it is real time; headless it advances 1/room_speed s per frame so runs
// are repeatable.
void clock_frame(double seconds_elapsed);  // the run loop calls this once per frame
double fps_measured();                     // frames counted in the last whole second; 0 in the first
int64_t delta_time_us();                   // real time of the last frame in microseconds
double current_time_ms();                  // time since start in milliseconds

// Random: one generator for the run.
void random_set_seed(uint64_t seed);
uint64_t random_get_seed();
void randomize();                       // a varying seed, unless a fixed seed was forced
void random_force_seed(uint64_t seed);  // --seed: every later randomize() uses it
double random(double n);                // real in [0, n)
int64_t irandom(int64_t n);             // whole number in 0..n inclusive
double random_range(double a, double b);
int64_t irandom_range(int64_t a, int64_t b);
template <class T>
T choose(std::initializer_list<T> items) {
  auto it = items.begin();
  std::advance(it, irandom(int64_t(items.size()) - 1));
  return *it;
}

// Messages: a modal box in a window, a line on stderr headless; always recorded.
void show_message(const std::string& text);
void show_error(const std::string& text, bool fatal);
// A fault of the program itself (not the player's files): a line on stderr, recorded with
// the messages, never a box.
void report_problem(const std::string& text);
const std::vector<std::string>& messages_shown();
void set_message_backend(std::function<void(const std::string&)> box);

// Headless mode, set by the command line.
void set_headless(bool on);
bool headless();

// Floating-point comparison with the game's tolerance.
bool approx_eq(double a, double b);
bool approx_ge(double a, double b);
bool approx_le(double a, double b);

}  // namespace eng
