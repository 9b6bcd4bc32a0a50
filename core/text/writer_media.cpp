/*
 * Forwards the writer's drawing to the engine and its sounds to the core sound layer, keeping no
 * state between calls.
 */
#include "core/text/writer_media.h"

#include "core/sound.h"
#include "engine/font.h"

namespace text::media {

void glyph(int font, char32_t c, double x, double y, double scale, uint32_t top, uint32_t bottom, double alpha) {
  eng::draw_set_font(font);
  // Two top corners, then two bottom ones, make the gradient vertical.
  if (top == bottom) eng::draw_glyph(c, x, y, scale, scale, top, alpha);
  else eng::draw_glyph_colour(c, x, y, scale, scale, top, top, bottom, bottom, alpha);
}

void line(const char* font, double x, double y, const std::string& text, uint32_t colour, double alpha) {
  eng::draw_set_font(eng::font_find(font));
  // Alignment is draw state set apart from the text call, so both are set here to make (x, y) the
  // top-left corner.
  eng::draw_set_halign(eng::fa_left);
  eng::draw_set_valign(eng::fa_top);
  eng::draw_text_colour(x, y, text, colour, colour, colour, colour, alpha);
}

void voice(int number) { core::snd_play(number); }
void sound(double number) { core::snd_play(number); }

}  // namespace text::media
