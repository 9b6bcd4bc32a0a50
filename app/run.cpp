#include "app/run.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "app/audio_sdl.h"
#include "app/game.h"
#include "app/keyscript.h"
#include "app/statedump.h"
#include "app/window_sdl.h"
#include "engine/gfx.h"
#include "engine/input.h"
#include "engine/runtime.h"
#include "engine/system.h"

namespace app {

int run(const Options& o) {
  std::vector<KeyEvent> events;
  if (!o.keys.empty()) {
    std::ifstream in(o.keys, std::ios::binary);
    if (!in) {
      std::fprintf(stderr, "cannot read key script %s\n", o.keys.c_str());
      return 2;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    std::string err;
    if (!parse_key_script(ss.str(), events, err)) {
      std::fprintf(stderr, "%s\n", err.c_str());
      return 2;
    }
  }
  if (!o.dir.empty() && ::chdir(o.dir.c_str()) != 0) {
    std::fprintf(stderr, "cannot enter directory %s\n", o.dir.c_str());
    return 2;
  }
  eng::set_headless(o.headless);
  if (o.seed) eng::random_force_seed(*o.seed);
  if (!o.headless && !window_open()) return 1;
  audio_open(o.headless);

  eng::Runtime& r = eng::rt();
  r.add_frame_hook([&o]() {
    long f = static_cast<long>(eng::rt().frame());
    for (const FrameFile& s : o.shots)
      if (s.frame == f && !eng::save_png(eng::presented_picture(), s.path))
        std::fprintf(stderr, "could not write %s\n", s.path.c_str());
    for (const FrameFile& s : o.state_at)
      if (s.frame == f) write_state(s.path);
  });
  setup_game();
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
  if (!o.state.empty() && !write_state(o.state)) status = 1;
  audio_close();
  if (!o.headless) window_close();
  return status;
}

}  // namespace app
