#include "battle/attack_press.h"
#include "engine/runtime.h"
#include "engine/sprite.h"
#include "engine/system.h"

namespace battle {

void BurstBolt::on_step() {
  image_alpha -= 0.1;
  image_xscale += mag;
  image_yscale += mag;
  // Grows about its place rather than from its top-left corner.
  if (const eng::Sprite* s = eng::sprite_get(sprite_index)) {
    x += (1 - s->width) * mag / 2.7;
    y += (1 - s->height) * mag / 2.5;
  }
  // Ten steps of 0.1 land on 0 up to rounding; the step after that ends it.
  if (image_alpha < 0 && !eng::approx_eq(image_alpha, 0)) eng::rt().destroy(this);
}

void BurstBolt::fields(eng::FieldSink& f) const { f("mag", mag); }

}  // namespace battle
