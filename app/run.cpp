#include "app/run.h"

#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>

#include "app/audio_sdl.h"
#include "app/drive.h"
#include "app/game.h"
#include "app/keyscript.h"
#include "app/leak_checked.h"
#include "app/statedump.h"
#include "app/window_sdl.h"
#include "engine/audio_assets.h"
#include "engine/files.h"
#include "engine/gfx.h"
#include "engine/input.h"
#include "engine/runtime.h"
#include "engine/system.h"

namespace app {

namespace {

std::string current_dir() {
  char buf[4096];
  return ::getcwd(buf, sizeof buf) ? std::string(buf) : std::string(".");
}
// The harness's own files are named from where it was started, not from --dir.
std::string from_dir(const std::string& dir, const std::string& path) {
  if (path.empty() || path[0] == '/') return path;
  return dir + "/" + path;
}

// The boot's first room change goes to `target` instead of the warning room.
void open_room_after_boot(int target) {
  eng::rt().room_filter = [target, done = false](int from, int to) mutable {
    if (done || from != 0) return to;
    done = true;
    return target;
  };
}

// Drive mode answers on the process's stdout and nothing else may reach it: anything else
// printed there goes to stderr instead.
int take_stdout_for_answers() {
  std::fflush(stdout);
  int answers = ::dup(STDOUT_FILENO);
  ::dup2(STDERR_FILENO, STDOUT_FILENO);
  std::signal(SIGPIPE, SIG_IGN);  // a reader that went away ends the run, not the process
  return answers;
}
}  // namespace

int run(const Options& given, void (*extra_setup)()) {
  Options o = given;
  const std::string start_dir = current_dir();
  o.state = from_dir(start_dir, o.state);
  for (auto* list : {&o.shots, &o.state_at})
    for (FrameFile& f : *list) f.path = from_dir(start_dir, f.path);
  std::vector<KeyEvent> events;
  if (!o.keys.empty()) {
    std::string err;
    if (!load_key_script(o.keys, events, err)) {
      std::fprintf(stderr, "%s\n", err.c_str());
      return 2;
    }
  }
  KeyFeed feed(std::move(events));
  if (!o.dir.empty() && ::chdir(o.dir.c_str()) != 0) {
    std::fprintf(stderr, "cannot enter directory %s\n", o.dir.c_str());
    return 2;
  }
  // A run killed in the middle of a write leaves its temporary file behind.
  for (const char* d : {".", "config"}) eng::remove_stale_temp_files(d);
  eng::set_headless(o.headless);
  eng::window_set_caption(kGameName);
  if (o.seed) eng::random_force_seed(*o.seed);

  eng::Runtime& r = eng::rt();
  std::unique_ptr<Driver> driver;
  auto ends_now = [&o, &r]() { return r.ending() || (o.frames > 0 && static_cast<long>(r.frame()) >= o.frames); };
  // The state at exit is taken in the last frame's hook, like every other dump: before that
  // frame's room change, so it matches --state-at of the same frame.
  std::string exit_state;
  bool output_failed = false;
  r.add_frame_hook([&]() {
    long f = static_cast<long>(r.frame());
    for (const FrameFile& s : o.shots)
      if (s.frame == f && !eng::save_png(eng::presented_picture(), s.path)) {
        std::fprintf(stderr, "could not write %s: %s\n", s.path.c_str(), std::strerror(errno));
        output_failed = true;
      }
    for (const FrameFile& s : o.state_at)
      if (s.frame == f && !write_state(s.path)) output_failed = true;
    bool ending = ends_now();
    if (driver) driver->frame_hook(ending);
    else if (!o.state.empty() && ending) exit_state = state_json();
  });
  // The game's tables are built beside the opening of the window: they need nothing of it,
  // and it touches nothing of the engine until window_attach(). Sound effects are made only
  // when reached until the first frame is shown (engine/audio_assets.h).
  auto setup = [extra_setup] {
    setup_game();
    if (extra_setup) extra_setup();
  };
  if (o.headless) {
    setup();
  } else {
    std::thread beside(setup);
    bool opened = window_open();
    beside.join();
    if (!opened) return 1;
    window_attach();
  }
  if (!o.room.empty()) {
    int target = r.room_find(o.room);
    if (target < 0) {
      std::fprintf(stderr, "no room named %s\n", o.room.c_str());
      if (!o.headless) window_close();
      return 2;
    }
    open_room_after_boot(target);
  }
  audio_open(o.headless);
  r.start();
  if (o.drive) driver = std::make_unique<Driver>(STDIN_FILENO, take_stdout_for_answers(), start_dir, !o.headless);

  int status = 0;
  bool sounds_started = false;
  for (;;) {
    if (driver && !driver->busy() && !driver->serve(feed)) break;
    long next = static_cast<long>(r.frame()) + 1;
    if (!o.headless && !window_poll()) r.game_end();
    feed.apply(next);
    eng::input_begin_frame();
    r.run_frame();
    if (!o.headless) window_present(eng::presented_picture());
    // The sounds nobody has reached yet are made on workers from here on, beside the game.
    if (!sounds_started) eng::sound_assets_make_in_background();
    sounds_started = true;
    bool ending = ends_now();
    // The run's last frame waits for no next one: the program ends as soon as it is shown.
    bool paced = !o.headless && (driver || !ending);
    eng::clock_frame(paced ? window_pace(r.room_speed) : 1.0 / (r.room_speed > 0 ? r.room_speed : 30));
    audio_frame(r.room_speed);
    if (driver) {
      // An ended game answers "end F" to every command until quit or the end of input.
      driver->frame_done(ending);
    } else if (ending) {
      break;
    }
  }
  // A frame past the run's end is never reached: its file is missing, and that is said.
  const long last = static_cast<long>(r.frame());
  for (const auto& [option, list] : {std::pair{"--shot", &o.shots}, std::pair{"--state-at", &o.state_at}})
    for (const FrameFile& f : *list)
      if (f.frame > last)
        std::fprintf(stderr, "%s %ld:%s not taken: the run ended at frame %ld\n", option, f.frame, f.path.c_str(),
                     last);
  if (driver) exit_state = driver->state() + "\n";
  if (!o.state.empty()) {
    // The game may also end outside a frame's handlers (a room's start): dump it as it is.
    if (exit_state.empty()) exit_state = state_json();
    if (!write_state_text(o.state, exit_state)) status = 1;
  }
  if (output_failed) status = 1;
  if (!o.headless && !kLeakChecked) {
    // Every file is written: the system takes the window and the sound device down at once,
    // where closing them ourselves keeps the window on the screen for a few tenths of a
    // second after the last frame (the audio thread's drain, the display's shutdown).
    std::fflush(nullptr);
    std::_Exit(status);
  }
  audio_close();
  if (!o.headless) window_close();
  return status;
}

}  // namespace app
