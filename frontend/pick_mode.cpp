/*
 * Animates the hint sprite, hides it while menuno is above 0, and destroys it at creation if
 * mode_done is 1.
 */
#include "frontend/pick_mode.h"

#include "core/globals.h"
#include "engine/runtime.h"
#include "engine/sprite.h"

namespace frontend {

void PickMode::on_create() {
  sprite_index = eng::sprite_find("spr_pickmode");
  image_speed = 0.175;
  image_index = 2;
  if (core::g().mode_done == 1) eng::rt().destroy(this);
}

void PickMode::on_step() { visible = core::g().menuno <= 0; }

}  // namespace frontend
