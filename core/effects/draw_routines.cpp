/*
 * Passes sprite and text drawing on to the engine with some arguments fixed, keeping no state
 * between calls.
 */
#include "core/effects/draw_routines.h"

#include "engine/font.h"
#include "engine/gfx.h"

namespace core {

void draw_background_ext(int sprite, double x, double y, double xscale, double yscale, double angle, uint32_t colour,
                         double alpha) {
  eng::draw_sprite_ext(sprite, 0, x, y, xscale, yscale, angle, colour, alpha);
}

void draw_text_shadow(double x, double y, std::string_view value, uint32_t colour, uint32_t shadow, double offset) {
  // The shadow comes first so that the text covers it where they overlap.
  eng::draw_text_colour(x + offset, y + offset, value, shadow, shadow, shadow, shadow, 1);
  eng::draw_text_colour(x, y, value, colour, colour, colour, colour, 1);
}

}  // namespace core
