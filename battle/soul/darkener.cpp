/*
 * Fades a black cover over the view and the white edge together, both driven by darkamt, which
 * moves one step per draw between 0 and 15. While darken is 1 it climbs; at 0 it falls, and the
 * instance destroys itself on reaching 0.
 */
#include "battle/soul/darkener.h"

#include "battle/base/families.h"
#include "battle/heroes/hero_parent.h"
#include "battle/soul/growtangle.h"
#include "engine/gfx.h"
#include "engine/runtime.h"
#include "engine/sprite.h"

namespace battle {
namespace {
void edge_alpha(double a) {
  eng::rt().with<WhiteEdge>([a](WhiteEdge& e) { e.image_alpha = a; });
}
void darkify_heroes(double d) {
  eng::rt().with<HeroParent>([d](HeroParent& h) { h.darkify = d; });
}
}  // namespace

void Darkener::on_create() {
  depth = kDepth;
  eng::Runtime& r = eng::rt();
  // A second dimmer would darken the view twice, so the newcomer removes itself.
  if (r.count<Darkener>() > 1) r.destroy(this);
}

void Darkener::on_destroy() { edge_alpha(0); }

void Darkener::on_draw() {
  eng::Runtime& r = eng::rt();
  if (darken == 1) {
    darkify_heroes(1);
    if (darkamt < kSteps) darkamt += 1;
    edge_alpha(darkamt / kSteps);
  }
  if (darken == 0) {
    r.with<Growtangle>([](Growtangle& b) { b.growcon = 3; });
    darkify_heroes(0);
    if (darkamt > 0) darkamt -= 1;
    edge_alpha(darkamt / kSteps);
    if (darkamt <= 0) r.destroy(this);
  }
  const eng::View& v = r.view;
  const uint32_t colour = eng::draw_get_colour();
  const double alpha = eng::draw_get_alpha();
  eng::draw_set_colour(0);
  // Divided by 20, not by kSteps, so the cover stops at 15 / 20 = 0.75 and the scene stays
  // visible.
  eng::draw_set_alpha(darkamt / 20);
  eng::draw_rectangle(v.x - kMargin, v.y - kMargin, v.x + v.w + kMargin, v.y + v.h + kMargin, false);
  eng::draw_set_colour(colour);
  eng::draw_set_alpha(alpha);
}

void Darkener::fields(eng::FieldSink& f) const {
  f("darken", darken);
  f("darkamt", darkamt);
}

void WhiteEdge::on_create() {
  sprite_index = eng::sprite_find("spr_whiteedge");
  image_alpha = 0;
}

}  // namespace battle
