/*
 * Leaves a fading copy of an actor. The spawn routine copies the picture's settings once, so later
 * changes to the actor do not reach the copy, which then fades by itself.
 */
#include "core/effects/afterimage.h"

#include "core/effects/spawned.h"
#include "engine/runtime.h"
#include "engine/system.h"

namespace core {

void Afterimage::on_step() {
  // At 0.04 per step, opacity 1 is used up in 25 steps.
  image_alpha -= kFadePerStep;
  // Counts from opacity 1 land on 0 up to rounding; that step already ends it.
  if (eng::approx_le(image_alpha, 0)) eng::rt().destroy(this);
}

Afterimage* afterimage_spawn(eng::Instance& self) {
  Afterimage* a = eng::rt().create<Afterimage>(self.x, self.y);
  a->sprite_index = self.sprite_index;
  a->image_index = self.image_index;
  a->image_blend = self.image_blend;
  a->depth = self.depth;
  a->image_xscale = self.image_xscale;
  a->image_yscale = self.image_yscale;
  a->image_angle = self.image_angle;
  a->image_speed = 0;
  a->image_alpha = 1;
  if (SpawnedEffects* k = spawned_of(self)) k->afterimage = a->id;
  return a;
}

}  // namespace core
