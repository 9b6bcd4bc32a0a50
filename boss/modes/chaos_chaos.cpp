/*
 * A step counter runs up to chaos_max, then change() draws new random choices for the picture, the
 * wobble and the shake. on_step() turns those choices into view offsets, a view angle and track
 * volumes, and on_draw_gui() passes the offsets and the mirroring to present_frame(). Since this
 * class presents the frame, it switches the runtime's auto_present off on creation, and both
 * on_destroy() and on_room_end() switch it back on.
 */
#include "boss/modes/chaos_chaos.h"

#include <cmath>

#include "core/colours.h"
#include "core/effects/fade.h"
#include "core/effects/shake.h"
#include "core/globals.h"
#include "core/sound.h"
#include "engine/gfx.h"
#include "engine/runtime.h"
#include "engine/system.h"

namespace boss {

namespace {

using core::colours::kWhite;

// Per picture mode: how it is presented and which track is heard.
struct PictureMode {
  bool mirror, flip;
  double turn;  // degrees a frame
  int track;    // 0 main, 1 reversed, 2 upside-down
};
constexpr PictureMode kModes[] = {
    {false, false, 0, 0},
    {true, false, 0, 1},
    {false, true, 0, 2},
    {true, true, 0, 2},
    {false, false, ChaosChaos::kTurn, 0},
    {false, false, -ChaosChaos::kTurn, 0},
};

// A choice outside 0 to 5 falls back to row 0, the plain picture, so the table is not read out of
// bounds.
const PictureMode& mode_of(double choice) {
  const int i = static_cast<int>(choice);
  return kModes[i >= 0 && i <= 5 ? i : 0];
}

}  // namespace

// With both modifiers on, the second block overwrites the first: 317 and 0.875.
void ChaosChaos::on_create() {
  const core::Global& gl = core::g();
  if (gl.zorbo_mod == 1) {
    chaos_max = 394;
    mus_vol = 0.85;
  }
  if (gl.dodiz_mode == 1) {
    chaos_max = 317;
    mus_vol = 0.875;
  }
  eng::rt().auto_present = false;
}

void ChaosChaos::flash() {
  eng::rt().create<core::FadeIn>(0, 0)->image_blend = kWhite;
  core::snd_play(kSndChange);
}

void ChaosChaos::change() {
  // Levelled here because a turning mode adds to the angle on each step and would leave the next
  // picture tilted.
  eng::rt().view.angle = 0;
  core::snd_stop(kSndShake);
  chaos_timer = 0;
  // Starts at 1, so the plain picture of row 0 does not come back after the first change. The
  // shake runs on a 3 out of 0 to 3, the wobble on a 3 out of 1 to 3.
  chaos_choice = static_cast<double>(eng::irandom_range(1, 5));
  shake_choice = static_cast<double>(eng::irandom_range(0, 3));
  sin_choice = static_cast<double>(eng::irandom_range(1, 3));
  sin_do = static_cast<double>(eng::irandom_range(0, 2));
  flash();
}

void ChaosChaos::wobble() {
  if (sin_choice == 3) {
    const double w = amplitude * std::sin(timer * frequency);
    view_sin_x = sin_do == 1 ? 0 : w;
    view_sin_y = sin_do == 0 ? 0 : (sin_do == 1 ? w : -w);
    timer += 1;
  } else {
    view_sin_x = view_sin_y = 0;
    timer = 0;
  }
}

void ChaosChaos::shake() {
  eng::Runtime& r = eng::rt();
  if (shake_choice != 3) {
    shake_timer = 0;
    return;
  }
  // Six steps count from 0 to 6 and the seventh fires, so a shake comes every 7 steps.
  if (shake_timer < kShakeEvery) {
    shake_timer += 1;
    return;
  }
  shake_timer = 0;
  r.destroy_all<core::Shake>();
  core::Shake* s = r.create<core::Shake>(0, 0);
  s->shakex = s->shakey = 8;
  core::snd_stop(kSndShake);
  core::snd_play(kSndShake);
}

// The three streams' own gains, at once, every frame: one track is heard; the music-volume
// setting does not reach them.
void ChaosChaos::set_music() const {
  const core::Global& gl = core::g();
  const int track = mode_of(chaos_choice).track;
  const double heard = track == 0 ? mus_vol : mus_vol + 0.025;
  // The tracks sit at even indices: track 2 is batmusic[4].
  for (int t = 0; t < 3; ++t) core::snd_volume(gl.batmusic[static_cast<size_t>(2 * t)], t == track ? heard : 0, 0);
}

void ChaosChaos::on_step() {
  // Reaching 300 takes 300 steps and the next one changes, a period of 301. The change comes first
  // so that the calls below already use the new choices.
  if (chaos_timer < chaos_max) chaos_timer += 1;
  else change();
  wobble();
  shake();
  eng::rt().view.angle += mode_of(chaos_choice).turn;
  set_music();
}

void ChaosChaos::on_draw_gui() {
  const PictureMode& m = mode_of(chaos_choice);
  eng::present_frame({view_sin_x, view_sin_y, m.mirror, m.flip});
}

void ChaosChaos::on_destroy() {
  eng::Runtime& r = eng::rt();
  r.auto_present = true;
  r.view.angle = 0;
  flash();
}

void ChaosChaos::on_room_end() { eng::rt().auto_present = true; }

void ChaosChaos::fields(eng::FieldSink& f) const {
  f("chaos_timer", chaos_timer);
  f("chaos_max", chaos_max);
  f("chaos_choice", chaos_choice);
  f("shake_choice", shake_choice);
  f("sin_choice", sin_choice);
  f("sin_do", sin_do);
  f("view_sin_x", view_sin_x);
  f("view_sin_y", view_sin_y);
  f("timer", timer);
  f("frequency", frequency);
  f("amplitude", amplitude);
  f("shake_timer", shake_timer);
  f("mus_vol", mus_vol);
}

}  // namespace boss
