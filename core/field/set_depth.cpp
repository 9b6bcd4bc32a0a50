/*
 * Measures an actor's scaled picture and sets its draw depth from the bottom edge.
 */
#include "core/field/set_depth.h"

#include "engine/sprite.h"

namespace core {

double sprite_width(const eng::Instance& self) {
  const eng::Sprite* s = eng::sprite_get(self.sprite_index);
  return s ? s->width * self.image_xscale : 0;
}

double sprite_height(const eng::Instance& self) {
  const eng::Sprite* s = eng::sprite_get(self.sprite_index);
  return s ? s->height * self.image_yscale : 0;
}

// At y 100 with height 80 the depth is 98200; without a sprite y alone counts.
void set_depth(eng::Instance& self) { self.depth = 100000 - 10 * (self.y + sprite_height(self)); }

}  // namespace core
