/*
 * Steps through two pictures and ends the program, with con raised in turn by the alarm and the
 * step handler.
 */
#include "frontend/hidden/glitched.h"

#include "core/sound.h"
#include "engine/runtime.h"
#include "engine/sprite.h"

namespace frontend {

void Glitched::on_create() {
  core::snd_play(kSndBurst);
  con = 0;
  alarm[0] = kFirst;
  x = y = 0;
  sprite_index = eng::sprite_find("spr_glitched");
  image_speed = 0;
  image_index = 0;
  image_xscale = image_yscale = 4;  // the picture is kept at quarter size
}

void Glitched::on_alarm(int n) {
  if (n == 0) con += 1;
}

void Glitched::on_step() {
  if (con == 1) {
    // Stopping all sounds must come before the loop starts, or it would silence the drone too.
    core::snd_stop_all();
    core::snd_loop(kSndDrone);
    image_index = 1;
    con = 2;
    alarm[0] = kSecond;
  }
  if (con == 3) eng::rt().game_end();
}

void Glitched::fields(eng::FieldSink& f) const { f("con", con); }

}  // namespace frontend
