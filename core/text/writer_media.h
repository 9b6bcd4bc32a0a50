#pragma once
// What the writer needs from the sound and font layers, in one place.
#include <cstdint>
#include <string>

namespace text::media {

// One glyph of game font `font` with its cell's top-left at (x, y), in a vertical gradient
// from `top` to `bottom` (equal for one colour). Colours are the game's 24-bit numbers.
void glyph(int font, char32_t c, double x, double y, double scale, uint32_t top, uint32_t bottom, double alpha);
// A line of text in the font named `font` (the small faces' lines), in one colour.
void line(const char* font, double x, double y, const std::string& text, uint32_t colour, double alpha);
// A voice blip by the number of the game's voice list.
void voice(int number);
// A sound of the game's sound list by number.
void sound(double number);

}  // namespace text::media
