#include "touch/controller.h"

#include "core/globals.h"
#include "engine/font.h"
#include "engine/input.h"
#include "engine/runtime.h"
#include "touch/mobile_controls.h"
#include "touch/mobile_key.h"
#include "touch/sounds.h"
#include "touch/state_file.h"

namespace touch {
namespace {
constexpr int kBackspace = 8;
}  // namespace

void mb_cont_mobile::on_create() {
  persistent = true;
  // A restarted program boots anew: keys left by the layout of the run before go with it.
  eng::virtual_key_delete_all();
  core::Global& gl = core::g();
  gl.ui_state = 1;
  gl.mobile_f2 = 0;
  gl.mobile_heal = 0;
  gl.mobile_cn = 1;
  gl.mobile_prioritize_display = 0;
  gl.mobile_room_speed_keep_60 = 0;
  gl.add_mobilekey = 1;
  gl.Android_System_Keyboard = 0;
  int f = eng::font_find("font_lintu");
  gl.joystick_font = f >= 0 ? f : 0;
  ui_state_load();
  if (gl.ui_state == 3) eng::rt().create<MobileControls>(0, 0);
}

void mb_cont_mobile::on_step() {
  // Backspace acts in the frame it goes down, whoever pressed it.
  if (eng::keyboard_check_pressed(kBackspace)) backspace_pressed();
  if (core::g().mobile_room_speed_keep_60 == 1) eng::rt().room_speed = 60;
}

void mb_cont_mobile::backspace_pressed() {
  core::Global& gl = core::g();
  if (gl.ui_state == 1 && gl.add_mobilekey == 1) switch_to_joystick("snd_save_sup");
  else if (gl.ui_state == 2) switch_to_joystick("snd_mercyadd_mobile");
  ui_state_save();
}

void mb_cont_mobile::switch_to_joystick(const char* sound) {
  core::g().ui_state = 3;
  play_sound(sound);
  MobileControls* layout = eng::rt().create<MobileControls>(0, 0);
  eng::rt().destroy_all<MobileKey>();
  layout->add_keys();
}

}  // namespace touch
