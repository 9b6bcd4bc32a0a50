#include "app/run.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "app/audio_sdl.h"
#include "app/game.h"
#include "app/keyscript.h"
#include "app/statedump.h"
#include "app/window_sdl.h"
#include "engine/files.h"
#include "engine/gfx.h"
#include "engine/input.h"
#include "engine/runtime.h"
#include "engine/system.h"

namespace app {

namespace {
// The harness's own files are named from where it was started, not from --dir.
std::string from_start_dir(const std::string& path) {
  if (path.empty() || path[0] == '/') return path;
  char buf[4096];
  if (!::getcwd(buf, sizeof buf)) return path;
  return std::string(buf) + "/" + path;
}
}  // namespace

int run(const Options& given, void (*extra_setup)()) {
  Options o = given;
  o.state = from_start_dir(o.state);
  for (auto* list : {&o.shots, &o.state_at})
    for (FrameFile& f : *list) f.path = from_start_dir(f.path);
  std::vector<KeyEvent> events;
  if (!o.keys.empty()) {
    std::string err;
    if (!load_key_script(o.keys, events, err)) {
      std::fprintf(stderr, "%s\n", err.c_str());
      return 2;
    }
  }
  if (!o.dir.empty() && ::chdir(o.dir.c_str()) != 0) {
    std::fprintf(stderr, "cannot enter directory %s\n", o.dir.c_str());
    return 2;
  }
  // A run killed in the middle of a write leaves its temporary file behind.
  for (const char* d : {".", "config"}) eng::remove_stale_temp_files(d);
  eng::set_headless(o.headless);
  if (o.seed) eng::random_force_seed(*o.seed);
  if (!o.headless && !window_open()) return 1;
  audio_open(o.headless);

  eng::Runtime& r = eng::rt();
  // The state at exit is taken in the last frame's hook, like every other dump: before that
  // frame's room change, so it matches --state-at of the same frame.
  std::string exit_state;
  bool output_failed = false;
  r.add_frame_hook([&o, &exit_state, &output_failed]() {
    eng::Runtime& rt = eng::rt();
    long f = static_cast<long>(rt.frame());
    for (const FrameFile& s : o.shots)
      if (s.frame == f && !eng::save_png(eng::presented_picture(), s.path)) {
        std::fprintf(stderr, "could not write %s: %s\n", s.path.c_str(), std::strerror(errno));
        output_failed = true;
      }
    for (const FrameFile& s : o.state_at)
      if (s.frame == f && !write_state(s.path)) output_failed = true;
    if (!o.state.empty() && (rt.ending() || (o.frames > 0 && f >= o.frames))) exit_state = state_json();
  });
  setup_game();
  if (extra_setup) extra_setup();
  r.start();

  size_t cursor = 0;
  int status = 0;
  for (;;) {
    long next = static_cast<long>(r.frame()) + 1;
    if (!o.headless && !window_poll()) r.game_end();
    apply_key_events(events, cursor, next);
    eng::input_begin_frame();
    r.run_frame();
    if (!o.headless) window_present(eng::presented_picture());
    double sec = o.headless ? 1.0 / (r.room_speed > 0 ? r.room_speed : 30) : window_pace(r.room_speed);
    eng::clock_frame(sec);
    audio_frame(r.room_speed);
    if (r.ending() || (o.frames > 0 && static_cast<long>(r.frame()) >= o.frames)) break;
  }
  if (!o.state.empty()) {
    // The game may also end outside a frame's handlers (a room's start): dump it as it is.
    if (exit_state.empty()) exit_state = state_json();
    if (!write_state_text(o.state, exit_state)) status = 1;
  }
  if (output_failed) status = 1;
  audio_close();
  if (!o.headless) window_close();
  return status;
}

}  // namespace app
