/*
 * One counter, `timer`, drives the bullet box: a step moves it up or down by one and derives
 * scale, angle and opacity from it, while `growcon` gives the direction. Once full, the box rests
 * in state 2 until other code sets 3, and it destroys itself when the count is back at 0. After
 * the steps it can also pull the soul inside its bounds.
 */
#include "battle/soul/growtangle.h"

#include <algorithm>

#include "battle/soul/heart.h"
#include "core/effects/afterimage.h"
#include "engine/gfx.h"
#include "engine/runtime.h"
#include "engine/sprite.h"

namespace battle {

void Growtangle::on_create() {
  sprite_index = eng::sprite_find("spr_growtangle");
  image_speed = 0;
  image_xscale = image_yscale = 0;
  image_alpha = 0.3;
  image_blend = eng::merge_colour(32768, 65280, 0.5);
  depth = kDepth;
}

// Scale, turn and opacity follow the timer; each such frame leaves a fading copy behind.
void Growtangle::turn_to_timer() {
  double t = timer / maxtimer;
  image_xscale = image_yscale = kFullScale * t;
  image_angle = 180 + 180 * t;
  image_alpha = 0.5 + 0.5 * t;
  core::Afterimage* a = core::afterimage_spawn(*this);
  a->depth = depth - 1;
  a->image_alpha = 1.1 - image_alpha;
  a->image_speed = 0;
}

void Growtangle::on_step() {
  if (growcon == 1 && timer < maxtimer) {
    timer += 1;
    turn_to_timer();
    if (timer >= maxtimer) {
      growcon = 2;
      // The last growing step leaves 180 + 180 * 1 = 360 degrees; the standing box gets a plain 0.
      image_angle = 0;
    }
  } else if (growcon == 3 && timer > 0) {
    timer -= 1;
    turn_to_timer();
    if (timer <= 0) eng::rt().destroy(this);
  }
}

void Growtangle::on_end_step() {
  if (keep != 1) return;
  const eng::Runtime::Box b = eng::rt().bbox(*this);
  if (!b.valid) return;
  eng::rt().with<Heart>([&](Heart& h) {
    // On an axis where the box spans under 27 px (5 + 22), the upper bound would fall below the
    // lower, which std::clamp does not allow; max raises it to the lower one.
    h.x = std::clamp(h.x, b.l + kKeepNear, std::max(b.l + kKeepNear, b.r - kKeepFar));
    h.y = std::clamp(h.y, b.t + kKeepNear, std::max(b.t + kKeepNear, b.b - kKeepFar));
  });
}

void Growtangle::on_draw() {
  for (int frame : {1, 0})
    eng::draw_sprite_ext(sprite_index, frame, x, y, image_xscale, image_yscale, image_angle, image_blend, image_alpha);
}

void Growtangle::fields(eng::FieldSink& f) const {
  f("timer", timer);
  f("maxtimer", maxtimer);
  f("growcon", growcon);
  f("keep", keep);
}

}  // namespace battle
