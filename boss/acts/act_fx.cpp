/*
 * Animates two short-lived act effects that destroy themselves: one grows and fades on each step,
 * the other keeps its clock in the draw event, so its life is counted in drawn frames.
 */
#include "boss/acts/act_fx.h"

#include <cmath>

#include "engine/gfx.h"
#include "engine/runtime.h"
#include "engine/sprite.h"
#include "engine/system.h"

namespace boss {

void AfterimageGrow::on_create() { image_speed = 1; }

void AfterimageGrow::on_step() {
  image_alpha -= fade;
  image_xscale += xrate;
  image_yscale += yrate;
  if (image_alpha < 0) eng::rt().destroy(this);
}

void AfterimageGrow::fields(eng::FieldSink& f) const {
  f("xrate", xrate);
  f("yrate", yrate);
  f("fade", fade);
}

void HypnoFx::on_draw() {
  timer += 1;
  ringmax = kRings;
  // The first draw just sets the rings up; a shared random phase starts them in line.
  if (timer == 1) {
    initsiner = eng::random(400);
    for (int i = 0; i < kRings; ++i) {
      size[i] = 1 + 0.5 * i;
      radius[i] = 2 + 12 * i;
      alpha[i] = 0;
      phase[i] = initsiner;
    }
    return;
  }
  const int ring = eng::sprite_find("spr_hypnoring");
  for (int i = 0; i < kRings; ++i) {
    // Alpha scales the turn, so the rings speed up as they appear; at full alpha ring 0 adds 2 and
    // ring 3 adds 5 a frame, in twelfths of a radian.
    phase[i] += (i + 2) * alpha[i];
    if (timer < 12 && alpha[i] < 1) alpha[i] += 0.2;
    if (timer >= 24) alpha[i] -= 0.1;
    eng::draw_sprite_ext(ring, 0, x + std::sin(phase[i] / 12) * radius[i], y + std::cos(phase[i] / 12) * radius[i],
                         size[i], size[i], 0, 0xFFFFFF, alpha[i]);
  }
  if (timer == 38) eng::rt().destroy(this);
}

void HypnoFx::fields(eng::FieldSink& f) const {
  f("timer", timer);
  f("ringmax", ringmax);
  f("initsiner", initsiner);
  f("alpha", alpha);
}

}  // namespace boss
