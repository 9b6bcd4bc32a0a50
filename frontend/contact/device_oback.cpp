/*
 * Grows, pulses and fades one background picture, drawn as four mirrored copies around a fixed
 * centre. The step handler moves the stretch and opacity terms, the draw handler adds them up, and
 * with OBSPEED left at 0 the layer neither grows nor ends.
 */
#include "frontend/contact/device_oback.h"

#include <cmath>

#include "core/effects/draw_routines.h"
#include "engine/runtime.h"
#include "engine/sprite.h"

namespace frontend {

namespace {
constexpr double kCentreX = 160, kCentreY = 120;
}

void DEVICE_OBACK_4::on_create() {
  siner = 0;
  alpha = 0.2;
  xstretch = ystretch = 1;
  o_insurance = 0;
  b_insurance = -0.2;
}

void DEVICE_OBACK_4::on_step() {
  siner += 1;
  if (OBSPEED > 0) alpha = 0.2 * std::sin(siner / 34);
  xstretch += OBSPEED;
  ystretch += OBSPEED;
  if (b_insurance < 0) b_insurance += 0.01;
  if (ystretch > 2) {
    o_insurance += 0.01;
    if (o_insurance >= 0.5) eng::rt().destroy(this);
  }
}

void DEVICE_OBACK_4::on_draw() {
  if (siner < 3) return;
  const int pic = eng::sprite_find("IMAGE_CONTACT_BACK");
  if (pic < 0) return;
  // The sum peaks at 0.2 + 0.2 = 0.4, so o_insurance has already hidden the layer before it
  // reaches 0.5 and destroys it.
  const double a = 0.2 + alpha - o_insurance + b_insurance;
  if (a <= 0) return;
  const double sx = 1 + xstretch, sy = 1 + ystretch;
  const double quarters[4][2] = {{sx, sy}, {-sx, sy}, {-sx, -sy}, {sx, -sy}};
  for (const auto& q : quarters) core::draw_background_ext(pic, kCentreX, kCentreY, q[0], q[1], 0, 0xFFFFFF, a);
}

void DEVICE_OBACK_4::fields(eng::FieldSink& f) const {
  f("siner", siner);
  f("alpha", alpha);
  f("xstretch", xstretch);
  f("ystretch", ystretch);
  f("OBSPEED", OBSPEED);
  f("b_insurance", b_insurance);
  f("o_insurance", o_insurance);
}

}  // namespace frontend
