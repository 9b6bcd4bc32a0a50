#include "battle/effects/basic_attack.h"

#include <cmath>

#include "battle/base/requests.h"
#include "engine/runtime.h"
#include "engine/sprite.h"

namespace battle {

void BasicAttack::on_create() {
  sprite_index = eng::sprite_find("spr_attack_cut");
  image_xscale = image_yscale = 2;
  image_speed = 0.334;
  request_damagenoise();
}

// Past the sprite's last frame the animation wraps, so a maxindex at or beyond the frame
// count ends at the wrap.
void BasicAttack::on_draw() {
  if (std::floor(image_index) >= maxindex) {
    eng::rt().destroy(this);
    return;
  }
  draw_self();
}

void BasicAttack::on_animation_end() { eng::rt().destroy(this); }

void BasicAttack::fields(eng::FieldSink& f) const { f("maxindex", maxindex); }

}  // namespace battle
