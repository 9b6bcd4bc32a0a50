/*
 * Moves a line of text leftwards by 2 px a frame, starting again at the room's right edge once it
 * has passed its end mark. Credits draws the line whole over a dark strip; Credits2 inherits the
 * step handler, and so the scrolling, but draws each character itself on a sine wave.
 */
#include "frontend/credits.h"

#include <cmath>

#include "core/globals.h"
#include "engine/font.h"
#include "engine/gfx.h"
#include "engine/runtime.h"
#include "engine/system.h"

namespace frontend {

const char* const kCreditsText =
    "ZORBO: THE JESTER'S GAME  (C) 2024-2025 Quillmark7. Every picture, sound and tune was made for this game.";
const char* const kCredits2Text =
    "ZORBO: THE JESTER'S GAME  (C) 2024-2026 Quillmark7. Every picture, sound and tune was made for this game.";

void Credits::on_create() {
  init_x = eng::rt().room_width;
  tar_x = -640;
  x = init_x;
  y = 400;
  hue = static_cast<double>(eng::irandom(255));
  col = eng::make_colour_hsv(hue, 255, 255);
}

void Credits::scroll() {
  if (x > tar_x) x -= 2;
  else x = init_x;
  hue = hue < 255 ? hue + 5 : 0;
  col = eng::make_colour_hsv(hue, 255, 255);
  visible = core::g().menuno <= 0;
}

void Credits::on_step() { scroll(); }

void Credits::on_draw() {
  eng::draw_set_colour(0x000000);
  eng::draw_set_alpha(0.6);
  eng::draw_rectangle(x, y, x + 640, y + 18, false);
  eng::draw_set_alpha(1);
  eng::draw_set_font(eng::font_find("fnt_main"));
  eng::draw_set_halign(eng::fa_left);
  eng::draw_set_valign(eng::fa_top);
  eng::draw_set_colour(static_cast<uint32_t>(col));
  eng::draw_text(x + 4, y + 1, kCreditsText);
}

void Credits::fields(eng::FieldSink& f) const {
  f("init_x", init_x);
  f("tar_x", tar_x);
  f("hue", hue);
  f("col", col);
}

void Credits2::on_create() {
  // The base handler must run first, as it sets its own y and tar_x, which are then replaced here.
  Credits::on_create();
  y = 395;
  tar_x = -740;  // the line is 735 px long
  sin_timer = 0;
  message = kCredits2Text;
}

void Credits2::on_draw() {
  static constexpr int kOutline[4][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
  eng::draw_set_font(eng::font_find("fnt_main"));
  eng::draw_set_halign(eng::fa_left);
  eng::draw_set_valign(eng::fa_top);
  // Decoding first makes kAdvance count characters, not bytes.
  std::u32string text = eng::utf8_decode(message);
  for (size_t i = 0; i < text.size(); ++i) {
    double cx = x + kAdvance * static_cast<double>(i);
    // Neighbours are 4 * 0.125 = 0.5 radians apart, so a wave spans about 12.6 characters, and one
    // full swing of 3.5 px up and down takes about 50 draws.
    double cy = y + sin_amp * std::sin((sin_timer + 4.0 * static_cast<double>(i)) * sin_freq);
    // The four black copies go down first so that the coloured glyph covers their middle.
    for (const auto& o : kOutline) eng::draw_glyph(text[i], cx + o[0], cy + o[1], 1, 1, 0x000000, 1);
    eng::draw_glyph(text[i], cx, cy, 1, 1, static_cast<uint32_t>(col), 1);
  }
  sin_timer += 1;
}

void Credits2::fields(eng::FieldSink& f) const {
  Credits::fields(f);
  f("sin_timer", sin_timer);
  f("sin_freq", sin_freq);
  f("sin_amp", sin_amp);
  f("message", message);
}

}  // namespace frontend
