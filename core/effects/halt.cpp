/*
 * Brings an actor to rest on its first frame, keeping its sprite.
 */
#include "core/effects/halt.h"

namespace core {

void halt(eng::Instance& self) {
  self.image_index = 0;
  self.image_speed = 0;
  self.set_speed(0);
}

}  // namespace core
