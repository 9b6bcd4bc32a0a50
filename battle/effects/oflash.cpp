/*
 * Draws a silhouette over an instance with a sine as its opacity, and removes itself once the wave
 * turns negative.
 */
#include "battle/effects/oflash.h"

#include <cmath>

#include "battle/effects/owners.h"
#include "engine/gfx.h"
#include "engine/runtime.h"

namespace battle {

OFlash* oflash_spawn(eng::Instance& self) {
  OFlash* f = eng::rt().create<OFlash>(self.x, self.y);
  f->image_xscale = self.image_xscale;
  f->image_yscale = self.image_yscale;
  f->sprite_index = self.sprite_index;
  f->image_index = self.image_index;
  f->image_speed = 0;
  f->depth = self.depth - 1;
  f->target = self.id;
  if (auto* o = dynamic_cast<OFlashOwner*>(&self)) o->_oflash = f->id;
  return f;
}

void OFlash::on_draw() {
  // The flash follows the target's sprite and frame but not its position; if the target is gone,
  // the last picture stays.
  if (const eng::Instance* t = eng::rt().find(target)) {
    sprite_index = t->sprite_index;
    image_index = t->image_index;
  }
  siner += flashspeed;
  const double a = std::sin(siner / 3);
  eng::draw_sprite_silhouette(sprite_index, image_index, x, y, image_xscale, image_yscale, image_angle,
                              static_cast<uint32_t>(flashcolor), a);
  // At flashspeed 1 the sine is about 0.14 at siner 9 and -0.19 at 10, so the tenth draw ends it.
  if (siner > 4 && a < 0) eng::rt().destroy(this);
}

void OFlash::fields(eng::FieldSink& f) const {
  f.handle("target", target);
  f("flashcolor", flashcolor);
  f("flashspeed", flashspeed);
  f("siner", siner);
}

}  // namespace battle
