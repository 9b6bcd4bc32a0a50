#pragma once
// Fonts built from glyph pictures, and text drawing (UTF-8; a Chinese character is one glyph).
//
// A text is laid out in lines of the font's line height; draw_text and friends break lines
// at "#". The alignment places the text's box: horizontally each line by itself, vertically
// the whole block. Colours, alpha, the view and the current target work as for sprites
// (engine/gfx.h).
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/image.h"

namespace eng {

struct Glyph {
  Image img;               // white (or the sprite's colours) with alpha
  int xoff = 0, yoff = 0;  // picture's top-left relative to the pen at the top of the line
  int advance = 0;         // pen step to the next glyph
};

struct Font {
  std::string name;
  int line_height = 0;
  int spacing = 0;  // part of each advance that is space after the glyph; not counted after the last
  std::map<char32_t, Glyph> glyphs;
  const Glyph* find(char32_t cp) const {
    auto it = glyphs.find(cp);
    return it == glyphs.end() ? nullptr : &it->second;
  }
};

// Adds a font and returns its number (numbers count up from 0 in the order of adding); a
// font of a known name replaces that one in place.
int font_add(Font f);
// A font from the frames of a sprite, frame i for the i-th character of `chars` (UTF-8).
// Proportional: each glyph is as wide as the visible columns of its frame; otherwise every
// glyph is as wide as the sprite. `sep` pixels stand between characters. -1 for an unknown sprite.
int font_add_sprite(int sprite, std::string_view chars, bool proportional, int sep);
int font_find(const std::string& name);  // -1 when unknown
const Font* font_get(int f);             // nullptr when unknown
int font_count();

enum HAlign { fa_left, fa_center, fa_right };
enum VAlign { fa_top, fa_middle, fa_bottom };
void draw_set_font(int f);
int draw_get_font();
void draw_set_halign(HAlign h);
HAlign draw_get_halign();
void draw_set_valign(VAlign v);
VAlign draw_get_valign();

// In the current font, colour and alpha.
void draw_text(double x, double y, std::string_view text);
void draw_text_transformed(double x, double y, std::string_view text, double xscale, double yscale, double angle);
// Gradient over the whole text's box: colours at its top-left, top-right, bottom-right and
// bottom-left (equal left and right colours give top to bottom, equal top and bottom left
// to right).
void draw_text_colour(double x, double y, std::string_view text, uint32_t c1, uint32_t c2, uint32_t c3, uint32_t c4,
                      double alpha);
void draw_text_transformed_colour(double x, double y, std::string_view text, double xscale, double yscale, double angle,
                                  uint32_t c1, uint32_t c2, uint32_t c3, uint32_t c4, double alpha);
double string_width(std::string_view text);   // widest line, in pixels at scale 1
double string_height(std::string_view text);  // lines times the line height

// One glyph of the current font with its cell's top-left at (x, y) (alignment ignored), for
// writers that place glyphs themselves. The gradient form spans the glyph's cell (advance by
// line height). Returns the glyph's advance at scale 1 (0 when the font lacks it).
double draw_glyph(char32_t cp, double x, double y, double xscale, double yscale, uint32_t colour, double alpha);
double draw_glyph_colour(char32_t cp, double x, double y, double xscale, double yscale, uint32_t c1, uint32_t c2,
                         uint32_t c3, uint32_t c4, double alpha);
double glyph_width(char32_t cp);

// UTF-8: malformed bytes decode to U+FFFD one byte at a time.
std::u32string utf8_decode(std::string_view s);
std::string utf8_encode(std::u32string_view s);

}  // namespace eng
