/*
 * Resets the shared record for another fight, then requests the setup room; `tarn_solo` is read,
 * not cleared, so the mode carries over.
 */
#include "core/resetgame.h"

#include "core/globals.h"
#include "core/load_config.h"
#include "engine/runtime.h"

namespace core {

void choose_party(Global& gl) {
  gl.char_ = {1, 0, 0};
  if (gl.tarn_solo == 0) gl.char_ = {1, 2, 3};
}

void place_for_the_fight(Global& gl) {
  gl.darkzone = 1;
  gl.charauto[2] = 0;
  gl.plot = 165;
  gl.tempflag[4] = 1;
  gl.facing = 1;
}

void resetgame() {
  Global& gl = g();
  choose_party(gl);
  gl.inv = 0;
  gl.tension = 0;
  gl.yellowed = 0;
  load_config_2();
  // Must follow load_config_2, which writes `at[1]` from the stats file and would overwrite the
  // 34.
  if (gl.tarn_solo != 0) gl.at[1] = 34;
  gl.interact = 1;
  place_for_the_fight(gl);
  for (double* clock : {&gl.timer_mili, &gl.timer_seconds, &gl.timer_minutes, &gl.f_timer_frames, &gl.f_timer_seconds,
                        &gl.f_timer_minutes})
    *clock = 0;
  gl.bestreached = 0;
  gl.you_killed_him = 0;
  eng::rt().room_goto("room_DARKempty");
}

}  // namespace core
