/*
 * Runs the setup room as a small state machine on `done`. Backspace moves it from 0 to 1, the same
 * step starts the fade-out and sets 2, the alarm raises it to 3, and the next step frees the
 * sounds and changes room. Music volume and background hue move a little on each step meanwhile.
 */
#include "frontend/setup_room.h"

#include "core/effects/fade.h"
#include "core/globals.h"
#include "core/sound.h"
#include "engine/gfx.h"
#include "engine/input.h"
#include "engine/runtime.h"
#include "engine/system.h"
#include "frontend/captions.h"

namespace frontend {

namespace {
constexpr int kBackspace = 8;
constexpr int kSelectSound = 20;
}  // namespace

bool setup_room_departs_to_unused() { return core::g().first_time == 1 && eng::irandom(100) == 100; }

void SetupRoom::on_create() {
  eng::Runtime& r = eng::rt();
  core::g().interact = 5;
  done = 0;
  done_buffer = kEntryLock;
  hue = 0;
  r.create<core::FadeIn>(0, 0);
  r.create<SetupWelcome>(0, 0);
  r.create<SetupMessage>(0, 0);
  r.create<SetupDone>(0, 0);
  mus = core::snd_init("setup_room.ogg");
  core::mus_loop_ext(mus, 0, 1);
  vol = 0;
}

void SetupRoom::on_step() {
  eng::Runtime& r = eng::rt();
  core::Global& gl = core::g();
  core::mus_volume(mus, vol, 0);

  // The last step up may overshoot and is then pulled back: about 1.14, 1.16, then 1.15.
  if (done == 0) vol = vol < kLevel ? vol + kLevelStep : kLevel;
  else vol = vol > 0 ? vol - kLevelStep : 0;

  if (eng::keyboard_check_pressed(kBackspace) && done_buffer == 0 && done == 0 && gl.menuno == 0 && gl.submenu == 0)
    done = 1;

  if (done == 1) {
    if (setup_room_departs_to_unused()) r.room_goto("room_unused");
    gl.interact = 1;
    r.create<core::FadeOut>(0, 0);
    core::snd_play(kSelectSound);
    // Moving on to 2 at once keeps this block from running again while the fade plays; on_alarm()
    // adds the 1 that makes it 3.
    done = 2;
    alarm[0] = kLeaveWait;
  }
  if (done == 3) {
    core::snd_stop_all();
    core::snd_free_all();
    r.room_goto("room_cc_joker");
  }

  r.background_colour = eng::make_colour_hsv(hue, 255, 200);
  hue = hue < 255 ? hue + 1 : 0;
  done_buffer = done_buffer > 0 ? done_buffer - 1 : 0;
}

void SetupRoom::on_alarm(int n) {
  if (n == 0) done += 1;
}

void SetupRoom::fields(eng::FieldSink& f) const {
  f("done", done);
  f("done_buffer", done_buffer);
  f("hue", hue);
  f("mus", mus);
  f("vol", vol);
}

}  // namespace frontend
