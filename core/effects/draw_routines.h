#pragma once
// Two drawing routines of the effects kit.
#include <cstdint>
#include <string_view>

namespace core {

// Frame 0 of the sprite, placed, scaled, turned, tinted and faded.
void draw_background_ext(int sprite, double x, double y, double xscale, double yscale, double angle, uint32_t colour,
                         double alpha);
// The text in the shadow colour at (x + offset, y + offset), then in its colour at (x, y),
// both opaque, in the current font and alignment.
void draw_text_shadow(double x, double y, std::string_view value, uint32_t colour, uint32_t shadow, double offset);

}  // namespace core
