#include "core/timekeeper.h"

#include <algorithm>
#include <cmath>

#include "core/controls.h"
#include "core/globals.h"
#include "core/input_slots.h"
#include "core/sound.h"
#include "core/window.h"
#include "engine/gfx.h"
#include "engine/input.h"
#include "engine/runtime.h"
#include "engine/sprite.h"
#include "engine/system.h"

namespace core {
namespace {

// The hidden sequence: the key of each stage and the chime's pitch when it is accepted.
struct SequenceStep {
  int vk;
  double pitch;
};
constexpr SequenceStep kSequence[] = {{'Q', 1}, {'U', 1.25}, {'A', 1.5}, {'V', 1.75}};
constexpr int kSequenceLength = sizeof(kSequence) / sizeof(kSequence[0]);

}  // namespace

void TimeKeeper::on_create() {
  persistent = true;
  bool another = false;
  eng::rt().with<TimeKeeper>([&](TimeKeeper& t) { another = another || &t != this; });
  if (another) {
    eng::rt().destroy(this);
    return;
  }
  int k = core::window_size_multiplier(eng::display_get_width(), eng::display_get_height());
  window_size_multiplier = k;
  if (k > 1) {
    eng::window_set_size(eng::kScreenW * k, eng::kScreenH * k);
    window_center_toggle = 1;
  }
  controls_default();
  ascii_input_names();
  Global& gl = g();
  gl.input_pressed.fill(0);
  gl.input_held.fill(0);
  gl.input_released.fill(0);
}

void TimeKeeper::on_begin_step() {
  Global& gl = g();
  gl.time += 1;

  if (eng::keyboard_check(vk_escape)) {
    quit_timer = std::max(quit_timer, 0.0) + 1;
    if (quit_timer >= kQuitFrames) eng::rt().game_end();
  } else {
    quit_timer -= 2;
  }

  // Alt+F4 belongs to the window manager: it closes the window, it does not toggle.
  if (eng::keyboard_check_pressed(vk_f4) && !eng::keyboard_check(vk_alt)) fullscreen_toggle = 1;
  if (fullscreen_toggle == 1) {
    fullscreen_toggle = 0;
    eng::window_set_fullscreen(!eng::window_get_fullscreen());
  }

  // A resize at creation is centred one frame later, once the window has its new size.
  if (window_center_toggle == 2) {
    eng::window_center();
    window_center_toggle = 0;
  }
  if (window_center_toggle == 1) window_center_toggle = 2;

  gamepad_check_timer += 1;
  if (gamepad_check_timer >= kPadCheckFrames) {
    gamepad_active = eng::gamepad_is_connected(static_cast<int>(gamepad_id)) ? 1 : 0;
    gamepad_check_timer = 0;
  }

  SlotSources src = device_sources(axis_value);
  src.pad_active = gamepad_active == 1;
  poll_slots(gl, src);
}

void TimeKeeper::on_step() {
  if (key_timer > 0) {
    key_timer -= 1;
  } else {
    if (key_wrong == 0) {
      snd_play(sound_index("snd_lapse"));
      key_wrong = 1;
    }
    key_con = 0;
  }
  // Stages are tested in order, so keys pressed together can pass several at once.
  for (int stage = 0; stage < kSequenceLength; ++stage) {
    if (key_con != stage || !eng::keyboard_check_pressed(kSequence[stage].vk)) continue;
    bool last = stage == kSequenceLength - 1;
    if (stage == 0) key_wrong = 0;
    if (last) {
      eng::rt().create_by_name("WyndogSummon", 0, 0);
      snd_play(sound_index("snd_success"));
    }
    double chime = sound_index("snd_chime");
    snd_pitch(chime, kSequence[stage].pitch);  // on the sound: it holds for later plays
    snd_play(chime);
    key_con = last ? 0 : stage + 1;
    key_timer = kSequenceWindow;
  }
}

void TimeKeeper::on_draw_end() {
  if (quit_timer < 1) return;
  eng::draw_sprite_ext(eng::sprite_find("spr_quitmessage"), std::floor(quit_timer / 7), 4, 4, 2, 2, 0, 0xFFFFFF,
                       std::min(1.0, quit_timer / 15));
}

void TimeKeeper::fields(eng::FieldSink& f) const {
  f("quit_timer", quit_timer);
  f("gamepad_active", gamepad_active);
  f("gamepad_check_timer", gamepad_check_timer);
  f("gamepad_id", gamepad_id);
  f("axis_value", axis_value);
  f("fullscreen_toggle", fullscreen_toggle);
  f("window_center_toggle", window_center_toggle);
  f("window_size_multiplier", window_size_multiplier);
  f("key_con", key_con);
  f("key_timer", key_timer);
  f("key_wrong", key_wrong);
}

}  // namespace core
