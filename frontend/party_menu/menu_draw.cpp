/*
 * Draws the text, sprites and boxes of the menu pages by adding the view origin held in Pen to
 * page positions and passing the result to the engine. Font, alignment and draw colour are shared
 * engine state, not part of a Pen: a page sets its font before its text, and that font holds for
 * later calls.
 */
#include "frontend/party_menu/menu_draw.h"

#include <cmath>
#include <cstdio>

#include "core/dialogue/box.h"
#include "engine/font.h"
#include "engine/gfx.h"
#include "engine/sprite.h"
#include "frontend/party_menu/dark_controller.h"

namespace frontend::party_menu {

void Pen::font(const char* name) const { eng::draw_set_font(eng::font_find(name)); }

void Pen::text(double x, double y, std::string_view s, uint32_t c, double alpha) const {
  eng::draw_text_colour(xx + x, yy + y, s, c, c, c, c, alpha);
}

void Pen::shadowed(double x, double y, std::string_view s, uint32_t c, uint32_t shadow, double off) const {
  // The shadow goes first so that the main text covers it.
  text(x + off, y + off, s, shadow);
  text(x, y, s, c);
}

void Pen::gradient(double x, double y, std::string_view s, uint32_t top, uint32_t bottom, double alpha) const {
  eng::draw_text_colour(xx + x, yy + y, s, top, top, bottom, bottom, alpha);
}

void Pen::text_scaled(double x, double y, std::string_view s, double xscale, uint32_t c) const {
  eng::draw_text_transformed_colour(xx + x, yy + y, s, xscale, 1, 0, c, c, c, c, 1);
}

void Pen::sprite(const char* name, double frame, double x, double y, double scale, uint32_t blend, double alpha) const {
  eng::draw_sprite_ext(eng::sprite_find(name), frame, xx + x, yy + y, scale, scale, 0, blend, alpha);
}

void Pen::heart(double x, double y) const { sprite("spr_heart", 0, x, y); }

void Pen::item_icon(double x, double y, double frame, uint32_t c) const {
  // The icon call takes no colour, so it is passed through the draw colour, which is put back to
  // white afterwards.
  eng::draw_set_colour(c);
  draw_item_icon(xx + x, yy + y, frame);
  eng::draw_set_colour(kWhite);
}

void Pen::rect(double x1, double y1, double x2, double y2, uint32_t c) const {
  eng::draw_set_colour(c);
  eng::draw_rectangle(xx + x1, yy + y1, xx + x2, yy + y2, false);
}

void Pen::dark_box(double& cur_jewel, double x1, double y1, double x2, double y2) const {
  // The fill must come before the frame, or it would paint over the frame's inner edge.
  rect(x1, y1, x2, y2, 0);
  dialogue::darkbox(cur_jewel, xx + x1, yy + y1, xx + x2, yy + y2);
}

std::string whole(double v) {
  char buf[32];
  // Rounding -0.3 gives negative zero, which would print as "-0"; the test swaps in plain 0.
  // Halves go away from zero, so 2.5 prints as "3".
  std::snprintf(buf, sizeof buf, "%.0f", std::round(v) == 0 ? 0.0 : std::round(v));
  return buf;
}

}  // namespace frontend::party_menu
