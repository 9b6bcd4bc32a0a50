/*
 * Fills rounded rectangles one pixel row at a time, and saves the draw state on construction to
 * put it back on destruction.
 */
#include "touch/draw_util.h"

#include <algorithm>
#include <cmath>

#include "engine/font.h"
#include "engine/gfx.h"

namespace touch {

void fill_round_rect(double x1, double y1, double x2, double y2, double radius) {
  // Half the shorter side caps the radius; swapped corners make it negative and nothing is drawn.
  double r = std::min({radius, (x2 - x1) / 2, (y2 - y1) / 2});
  if (r < 0) return;
  for (double y = y1; y <= y2; y += 1) {
    // Distance into the corner band from the nearer of the top and bottom edges.
    double dy = std::max({0.0, y1 + r - y, y - (y2 - r)});
    // With r 8 the first row is inset by 8 and the row four below it (dy 4) by about 1.07.
    double inset = r - std::sqrt(std::max(0.0, r * r - dy * dy));
    eng::draw_rectangle(x1 + inset, y, x2 - inset, y, false);
  }
}

DrawStateGuard::DrawStateGuard()
    : colour_(eng::draw_get_colour()),
      alpha_(eng::draw_get_alpha()),
      font_(eng::draw_get_font()),
      halign_(eng::draw_get_halign()),
      valign_(eng::draw_get_valign()) {}

DrawStateGuard::~DrawStateGuard() {
  eng::draw_set_colour(colour_);
  eng::draw_set_alpha(alpha_);
  eng::draw_set_font(font_);
  eng::draw_set_halign(static_cast<eng::HAlign>(halign_));
  eng::draw_set_valign(static_cast<eng::VAlign>(valign_));
}

}  // namespace touch
