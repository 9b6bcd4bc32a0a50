#include "core/effects/draw_routines.h"

#include "engine/gfx.h"

void draw_background_ext(int sprite, double x, double y, double xscale, double yscale,
                         double angle, uint32_t colour, double alpha) {
  eng::draw_sprite_ext(sprite, 0, x, y, xscale, yscale, angle, colour, alpha);
}

void draw_text_shadow(double x, double y, std::string_view value, uint32_t colour,
                      uint32_t shadow, double offset) {
  // Text drawing arrives with the fonts; until then this draws nothing.
  (void)x, (void)y, (void)value, (void)colour, (void)shadow, (void)offset;
}
