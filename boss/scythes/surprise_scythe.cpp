/*
 * Sets up a red-tinted scythe that flies right at a constant speed, spins, and leaves an
 * afterimage on each step until it is well past the room's edge.
 */
#include "boss/scythes/surprise_scythe.h"

#include "boss/scythes/scythe_pictures.h"
#include "boss/scythes/scythe_sounds.h"
#include "core/effects/afterimage.h"
#include "core/globals.h"
#include "core/sound.h"
#include "engine/runtime.h"
#include "engine/system.h"

namespace boss {

void SurpriseScythe::on_create() {
  const boss::ScythePictures pics = boss::scythe_pictures();
  damage = 124;
  target = 3;
  grazepoints = 15;
  timepoints = 0;
  active = 1;
  image_xscale = image_yscale = 2;
  image_blend = 0x0000FF;
  set_hspeed(kSpeed);
  image_angle = static_cast<double>(eng::irandom(360));
  sprite_index = pics.blade;
  image_speed = 0;
  // The hit shape is the big mask, not the blade's own, whichever look is drawn.
  mask_index = pics.big_mask;
  if (core::g().dodiz_mode != 1) core::snd_play(boss::kSndSweep);
}

void SurpriseScythe::on_step() {
  eng::Runtime& r = eng::rt();
  image_angle += kSpin;
  core::afterimage_spawn(*this)->image_alpha = 0.4;
  // In a room 640 wide, a start at x -30 passes 790 after 35 steps of 24.
  if (x > r.room_def(r.room()).width + kPastEdge) r.destroy(this);
}

void SurpriseScythe::fields(eng::FieldSink& f) const {
  Super::fields(f);
  boss::picture_fields(*this, f);
}

}  // namespace boss
