/*
 * Sends a spinning picture to the right at a steady speed, leaving an afterimage on each step, and
 * removes it once it is 150 past the room's edge. It does not look for the partners;
 * JokerBattleEvent times their falls itself.
 */
#include "boss/encounter/kill_scythe.h"

#include "boss/voices/voices.h"
#include "core/effects/afterimage.h"
#include "core/effects/shake.h"
#include "core/globals.h"
#include "core/sound.h"
#include "engine/runtime.h"
#include "engine/sprite.h"
#include "engine/system.h"

namespace boss {

void KillScythe::on_create() {
  const core::Global& gl = core::g();
  image_xscale = image_yscale = 2;
  set_hspeed(kSpeed);
  image_angle = static_cast<double>(eng::irandom(360));
  image_speed = 0;
  const char* picture = "spr_joker_scythebody";
  if (gl.zorbo_mod == 1) picture = "spr_gusk_bonebody";
  if (gl.dodiz_mode == 1) picture = "spr_wyndog_carempty";
  sprite_index = eng::sprite_find(picture);
  core::snd_play(gl.dodiz_mode == 1 ? boss::kSndBark : boss::kSndScytheWhoosh);
}

void KillScythe::on_step() {
  eng::Runtime& r = eng::rt();
  image_angle += kTurn;
  core::afterimage_spawn(*this)->image_alpha = 0.334;
  // The cap lies beyond kImpactFrame, so the count passes 5 once and the impact sounds once.
  if (frame < 99) frame += 1;
  if (frame == kImpactFrame) {
    core::snd_play(boss::kSndScytheImpact);
    if (!r.exists<core::Shake>()) r.create<core::Shake>(0, 0);
  }
  if (x > r.room_width + 150) r.destroy(this);
}

void KillScythe::fields(eng::FieldSink& f) const { f("frame", frame); }

}  // namespace boss
