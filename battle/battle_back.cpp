/*
 * Advances both the scroll and the fade inside the draw event; setting destroy to 1 starts the
 * fade out, at whose end the instance destroys itself.
 */
#include "battle/battle_back.h"

#include <cmath>

#include "engine/gfx.h"
#include "engine/runtime.h"
#include "engine/sprite.h"
#include "engine/system.h"

namespace battle {

void BattleBack::on_create() {
  image_alpha = 0;
  destroy = 0;
  depth = 900000;  // a backdrop: behind the party, the monsters and the panel
}

void BattleBack::on_draw() {
  eng::Runtime& r = eng::rt();
  // The phases wrap at 100, after 200 draws for siner and 100 for siner2.
  siner = std::fmod(siner + 0.5, 100);
  siner2 = std::fmod(siner2 + 1, 100);
  eng::draw_set_colour(0);
  eng::draw_set_alpha(image_alpha);
  eng::draw_rectangle(0, 0, r.room_width, r.room_height, false);
  eng::draw_set_alpha(1);
  // The test still passes at 1, so alpha comes to rest near 1.1 and a full fade out takes eleven
  // draws.
  if (destroy == 0 && eng::approx_le(image_alpha, 1)) image_alpha += 0.1;
  const int tile = eng::sprite_find("spr_battleback");
  const double near = std::round(-100 + siner);
  eng::draw_sprite_tiled_ext(tile, 0, near, near, 1, 1, 0xFFFFFF, image_alpha / 2);
  eng::draw_sprite_tiled_ext(tile, 0, std::round(-200 - siner2), std::round(-210 - siner2), 1, 1, 0xFFFFFF,
                             image_alpha);
  if (destroy == 1) {
    image_alpha -= 0.1;
    if (eng::approx_le(image_alpha, 0)) r.destroy(this);
  }
}

void BattleBack::fields(eng::FieldSink& f) const {
  f("destroy", destroy);
  f("siner", siner);
  f("siner2", siner2);
}

}  // namespace battle
