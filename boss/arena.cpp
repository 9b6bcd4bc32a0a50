/*
 * Draws the arena backdrop from the draw event: first the strip band, then the triangle fans,
 * after which the motion for the next frame is advanced. slice leaves its corners in x1 to y2 and
 * sets a colour, and the fan drawing uses them at once, so each triangle needs its own slice call
 * first.
 */
#include "boss/arena.h"

#include <algorithm>
#include <cmath>

#include "core/globals.h"
#include "engine/gfx.h"
#include "engine/mathx.h"
#include "engine/runtime.h"
#include "engine/sprite.h"
#include "engine/system.h"

namespace boss {

namespace {

// Colours are 0xBBGGRR.
constexpr uint32_t rgb(int r, int g, int b) {
  return static_cast<uint32_t>(r) | static_cast<uint32_t>(g) << 8 | static_cast<uint32_t>(b) << 16;
}
constexpr double kStripWidth = 640;
constexpr int kColumn = 5;
constexpr double kDepth = 1000000;  // behind everything in the battle room

}  // namespace

void JokerBgTriangleReal::on_create() {
  depth = kDepth;
  const core::Global& gl = core::g();
  const bool grey = gl.zorbo_mod == 1 || gl.dodiz_mode == 1;
  strip_ = eng::sprite_find(grey ? "spr_joker_carousel2" : "spr_joker_carousel");
  if (grey) {
    dark1_ = rgb(54, 54, 54);
    dark2_ = rgb(74, 74, 74);
    tint_ = rgb(65, 65, 65);
  } else {
    dark1_ = eng::merge_colour(rgb(0, 0, 128), rgb(64, 64, 64), 0.1);
    dark2_ = eng::merge_colour(rgb(0, 0, 128), rgb(64, 64, 64), 0.5);
    tint_ = eng::merge_colour(dark2_, 0x000000, 0.2);
  }
}

void JokerBgTriangleReal::on_user(int n) {
  if (n == 0) slice(static_cast<int>(i));
}

void JokerBgTriangleReal::slice(int index) {
  const double step = 360 / trimax;
  const double a1 = eng::degtorad(rot + step * index), a2 = eng::degtorad(rot + step * (index + 1));
  // The ellipse is half as high as it is wide, with y negated because the screen's y grows
  // downwards. With trimax 8 and rot 0, slice 0 runs from (360, 0) to about (254.6, -76.4), the
  // second y being -127.3 times 0.6.
  x1 = radius * std::cos(a1);
  y1 = -radius / 2 * std::sin(a1);
  x2 = radius * std::cos(a2);
  y2 = -radius / 2 * std::sin(a2);
  // The upper half of the ellipse is flattened.
  if (y1 <= 0) y1 *= 0.6;
  if (y2 <= 0) y2 *= 0.6;
  eng::draw_set_colour(calls_ % 2 == 0 ? dark1_ : dark2_);
  ++calls_;
}

void JokerBgTriangleReal::on_draw() {
  // At 0.02 a frame a full fade lasts 50 frames.
  bgalpha = std::clamp(bgalpha + (on == 1 ? 0.02 : -0.02), 0.0, 1.0);
  const uint32_t colour = eng::draw_get_colour();
  const double alpha = eng::draw_get_alpha();
  draw_band();
  draw_fans();
  eng::draw_set_colour(colour);
  eng::draw_set_alpha(alpha);

  if (on == 1) {
    rotcounter += 1;
    // rotfps is the number of draws between steps; rotspeed climbs by 0.1 a step to about 1, where
    // a step turns the fans 2.5 degrees.
    if (eng::approx_ge(rotcounter, rotfps) && on == 1) {
      if (!eng::approx_ge(rotspeed, 1)) rotspeed += 0.1;
      bgx += 1;
      rot += 2.5 * rotspeed;
      rotcounter = 0;
    }
  }
}

void JokerBgTriangleReal::draw_band() {
  const eng::View& v = eng::rt().view;
  const double left = v.enabled ? v.x : 0, top = v.enabled ? v.y : 0;
  if (bgx >= kStripWidth) bgx -= kStripWidth;
  double sx = bgx, cx = left, scale = 1;
  auto column = [&](int k, int height) {
    eng::draw_sprite_part_ext(strip_, 0, static_cast<int>(sx), 0, kColumn, height, cx, top - k, scale, 1, tint_,
                              bgalpha);
  };
  auto advance = [&](double new_scale) {
    scale = new_scale;
    sx += kColumn;
    if (sx >= kStripWidth) sx -= kStripWidth;
    // The steps widen towards the middle and narrow again, adding up to 280 pixels in the first
    // loop and 360 in the second, 640 in all, while the source advances 5 pixels a column.
    cx += kColumn * scale - kColumn;
  };
  for (int k = 0; k <= 15; ++k) {
    column(k, 300);
    advance(std::floor(1 + 0.5 * k));
  }
  for (int k = 16; k >= 1; --k) {
    column(k, 380);
    advance(std::max(1.0, std::ceil(1 + 0.5 * k)));
  }
}

void JokerBgTriangleReal::triangle(double ax, double ay, double bx, double by, double cx, double cy) {
  eng::draw_triangle(ax, ay, bx, by, cx, cy, false);
}

void JokerBgTriangleReal::draw_fans() {
  // With 8 slices the fans make 8, 8, 9 and 8 calls. That is 33, an odd number, so without this
  // reset the colours would swap on every frame. The canopy starts on call 25 and so has the
  // floor's colours the other way round.
  calls_ = 0;
  // The fans are drawn opaque; bgalpha reaches the band alone.
  eng::draw_set_alpha(1);
  const int n = static_cast<int>(trimax);
  // The turning floor.
  for (int k = 0; k < n; ++k) {
    slice(k);
    triangle(xcen, ycen, xcen + x1, ycen + y1, xcen + x2, ycen + y2);
  }
  // The hub above its centre.
  for (int k = 0; k < n; ++k) {
    slice(k);
    // Positive y is the near side of the ellipse, so far slices are skipped; slice has still run,
    // which keeps the colours alternating.
    if ((y1 > 0 || y2 > 0) && x2 > x1 - 48)
      triangle(xcen, ycen - 80, xcen + x1 / 6, ycen + y1 / 6, xcen + x2 / 6, ycen + y2 / 6);
  }
  // The pole up to the canopy.
  for (int k = n; k >= 0; --k) {
    slice(k);
    if (y1 > 0 || y2 > 0) triangle(xcen, ycen - 80, xcen + x1 / 4, ycen + y1 - 380, xcen + x2 / 4, ycen + y2 - 380);
  }
  // The canopy.
  for (int k = 0; k < n; ++k) {
    slice(k);
    triangle(xcen, ycen - 320, xcen + x1, ycen - 320 + y1, xcen + x2, ycen - 320 + y2);
  }
}

void JokerBgTriangleReal::fields(eng::FieldSink& f) const {
  f("on", on);
  f("bgalpha", bgalpha);
  f("rot", rot);
  f("rotspeed", rotspeed);
  f("rotfps", rotfps);
  f("rotcounter", rotcounter);
  f("bgx", bgx);
  f("xcen", xcen);
  f("ycen", ycen);
  f("radius", radius);
  f("trimax", trimax);
}

}  // namespace boss
