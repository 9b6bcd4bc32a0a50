/*
 * Fades the room by stretching a small block sprite over it and changing its opacity. Both fades
 * run the shared creation first, then set their own opacity and speed, and each draw changes the
 * opacity before drawing the cover.
 */
#include "core/effects/fade.h"

#include "engine/gfx.h"
#include "engine/runtime.h"
#include "engine/sprite.h"
#include "engine/system.h"

namespace core {

namespace {
constexpr const char* kBlockSprite = "spr_fadeblock";  // a 4-px white square
constexpr double kBlock = 4, kMargin = 20;
}  // namespace

void FadeCover::on_create() {
  depth = kDepth;
  image_blend = 0x000000;
}

void FadeCover::on_room_end() { eng::rt().destroy(this); }

void FadeCover::draw_cover() const {
  const eng::Runtime& r = eng::rt();
  // Opacity past 1, or 1 up to rounding, covers fully.
  double a = eng::approx_ge(image_alpha, 1) ? 1 : image_alpha;
  if (a <= 0) return;
  // A room 640 px wide gives (640 + 40) / 4 = 170, so the cover reaches 20 px past each edge.
  double sx = (r.room_width + 2 * kMargin) / kBlock, sy = (r.room_height + 2 * kMargin) / kBlock;
  eng::draw_sprite_ext(eng::sprite_find(kBlockSprite), 0, -kMargin, -kMargin, sx, sy, 0, image_blend, a);
}

void FadeCover::fields(eng::FieldSink& f) const {
  f("image_blend", static_cast<double>(image_blend));
  f("image_alpha", image_alpha);
  f("fadespeed", fadespeed);
}

void FadeOut::on_create() {
  FadeCover::on_create();
  image_alpha = 0;
  fadespeed = 0.08;
}

void FadeOut::on_draw() {
  // Opacity keeps growing past 1 and draw_cover caps it; at 0.08 the cover is full on the 13th
  // draw.
  image_alpha += fadespeed;
  draw_cover();
}

void FadeIn::on_create() {
  FadeCover::on_create();
  image_alpha = 1;
  fadespeed = -0.08;
}

void FadeIn::on_draw() {
  image_alpha += fadespeed;
  draw_cover();
  if (eng::approx_le(image_alpha, 0)) eng::rt().destroy(this);
}

}  // namespace core
