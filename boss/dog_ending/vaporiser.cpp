#include "boss/dog_ending/vaporiser.h"

#include <cmath>
#include <vector>

#include "engine/gfx.h"
#include "engine/runtime.h"
#include "engine/sprite.h"
#include "engine/system.h"

namespace boss {

void Vaporiser::on_create() { image_speed = 0; }

void Vaporiser::on_draw() {
  eng::Runtime& r = eng::rt();
  draw_self();
  const eng::Sprite* s = eng::sprite_get(sprite_index);
  if (!s) {
    r.destroy(this);
    return;
  }
  const int w = static_cast<int>(s->width * image_xscale), h = static_cast<int>(s->height * image_yscale);
  const double ox = s->xorigin * image_xscale, oy = s->yorigin * image_yscale;
  x -= ox;
  y -= oy;
  std::vector<uint8_t> px;
  const int surf = eng::surface_create(w, h);
  if (surf >= 0) {
    eng::surface_set_target(surf);
    eng::draw_clear_alpha(0, 0);
    // At scale 1 from the surface's corner, so that with the specks spaced by the scale the cloud
    // stands where the scaled picture stood (drawn by the scaled origin it would land a whole
    // origin's width off to the right and below).
    eng::draw_sprite(sprite_index, image_index, s->xorigin, s->yorigin);
    eng::surface_reset_target();
    eng::surface_read_bgra(surf, px);
    eng::surface_free(surf);
  }
  const int step = image_xscale == 2 ? 1 : 2;
  const int spr = eng::sprite_find("spr_vaporpixel");
  double d = 0;
  for (int j = 0; j < h && !px.empty(); j += step) {
    for (int i = 0; i < w; i += step) {
      const uint8_t* p = &px[4 * (static_cast<size_t>(j) * w + i)];
      if (p[3] != 255) continue;
      VaporPixel* v = r.create<VaporPixel>(x + i * image_xscale, y + j * image_yscale);
      v->sprite_index = spr;
      v->image_blend = p[0] << 16 | p[1] << 8 | p[2];  // blue high, red low
      v->delay = std::floor(d / 2);
    }
    d += 1;
  }
  r.destroy(this);
}

void VaporPixel::on_create() {
  image_speed = 0;
  image_index = 0;
}

void VaporPixel::on_step() {
  if (delay > 0) {
    delay -= 1;
  } else if (rising == 0) {
    rising = 1;
    image_speed = 1;
    gravity_direction = 90;
    gravity = eng::random_range(0.2, 0.7);
    set_hspeed(eng::random_range(-2, 2));
  }
}

void VaporPixel::on_animation_end() { eng::rt().destroy(this); }

void VaporPixel::fields(eng::FieldSink& f) const {
  f("delay", delay);
  f("rising", rising);
  f("image_blend", static_cast<double>(image_blend));
}

}  // namespace boss
