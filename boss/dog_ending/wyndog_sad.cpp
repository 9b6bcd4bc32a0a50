/*
 * Plays a short timed scene as a state machine on con. on_step() acts on 1, 3 and 5 and at once
 * moves con to the even number after, so each act runs once; alarm 0 adds 1 to end a wait.
 */
#include "boss/dog_ending/wyndog_sad.h"

#include <cmath>

#include "boss/dog_ending/vaporiser.h"
#include "core/effects/shakeobj.h"
#include "core/sound.h"
#include "engine/runtime.h"
#include "engine/sprite.h"

namespace boss {

void WyndogSad::on_create() {
  con = 0;
  alarm[0] = kTremble;
  core::shakeobj_ext(*this, 15, 1);
  sprite_index = eng::sprite_find("spr_wyndog_sad");
  image_speed = 0.2;  // a slow sob between its two frames
  image_xscale = image_yscale = 2;
  x -= 8;
  y += 20;
}

void WyndogSad::on_alarm(int n) {
  if (n == 0) con += 1;
}

void WyndogSad::on_step() {
  eng::Runtime& r = eng::rt();
  if (con == 1) {
    core::snd_play(kSndWhimper);
    alarm[0] = kWhimper;
    con = 2;
  }
  if (con == 3) {
    Vaporiser* v = r.create<Vaporiser>(x, y);
    v->sprite_index = eng::sprite_find("spr_wyndog_edgy");
    // Floored because the slow animation leaves fractions: 1.4 becomes frame 1, the frame that is
    // broken up.
    v->image_index = std::floor(image_index);
    v->image_xscale = image_xscale;
    v->image_yscale = image_yscale;
    visible = false;
    alarm[0] = kDissolve;
    core::snd_play(kSndDissolve);
    con = 4;
  }
  if (con == 5) {
    r.room_goto("room_test");
    core::snd_stop_all();
    con = 6;
  }
}

void WyndogSad::fields(eng::FieldSink& f) const { f("con", con); }

}  // namespace boss
