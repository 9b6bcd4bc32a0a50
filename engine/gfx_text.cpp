// Text: lines split at "#", laid out in the current font and alignment, drawn glyph by glyph.
#include <algorithm>
#include <cmath>

#include "engine/gfx.h"
#include "engine/gfx_state.h"

namespace eng {
namespace {
using gfx::st;
using raster::Affine;

struct Corners {
  uint32_t c[4];
  // The colour at (s, t) of the unit square, each channel mixed bilinearly.
  uint32_t at(double s, double t) const {
    // One colour: every mix of it is that colour.
    if (c[0] == c[1] && c[0] == c[2] && c[0] == c[3]) return c[0] & 0xFFFFFF;
    // A glyph picture may overhang the block it belongs to, putting its place outside 0..1;
    // unclamped, a channel could leave 0..255 and spill into its neighbours.
    s = std::clamp(s, 0.0, 1.0);
    t = std::clamp(t, 0.0, 1.0);
    auto ch = [&](int sh) {
      // The corners run clockwise from the top left. With 0 and 200 on top, 255 at both bottom
      // corners, s = 0.25 and t = 0.5, the top gives 50, the bottom 255, and the mix 152.5 rounds
      // to 153.
      double tl = (c[0] >> sh) & 255, tr = (c[1] >> sh) & 255, br = (c[2] >> sh) & 255, bl = (c[3] >> sh) & 255;
      double top = tl + (tr - tl) * s, bot = bl + (br - bl) * s;
      return uint32_t(std::lround(top + (bot - top) * t)) << sh;
    };
    return ch(0) | ch(8) | ch(16);
  }
};

std::vector<std::u32string> split_lines(std::string_view text) {
  // There is at least one line: empty text gives one empty line, and "a##b" gives three.
  std::vector<std::u32string> lines(1);
  for (char32_t c : utf8_decode(text)) {
    if (c == U'#') lines.emplace_back();
    else lines.back().push_back(c);
  }
  return lines;
}

double line_width(const Font& f, const std::u32string& line) {
  double w = 0;
  bool any = false;
  for (char32_t c : line)
    if (const Glyph* g = f.find(c)) {
      w += g->advance;
      any = true;
    }
  // The spacing after the last glyph is taken off: two advances of 8 with spacing 1 measure 15. A
  // line with no known glyph is 0, not minus the spacing.
  return any ? w - f.spacing : 0;
}

// Draws one glyph picture; `box` maps the glyph's cell-relative pixels to target pixels and
// (s0, t0, s1, t1) is the picture's place in the gradient's unit square.
void glyph_blit(const Glyph& g, const Affine& box, const Corners& col, double s0, double t0, double s1, double t1,
                double alpha) {
  Image* dst = gfx::target();
  if (!dst || g.img.w <= 0 || g.img.h <= 0) return;
  raster::Paint p;
  // The block's gradient is sampled at the picture's four corners, so each glyph carries its own
  // piece of it and neighbours join up.
  p.c[0] = col.at(s0, t0);
  p.c[1] = col.at(s1, t0);
  p.c[2] = col.at(s1, t1);
  p.c[3] = col.at(s0, t1);
  p.alpha = raster::alpha_255(alpha);
  raster::blit(*dst, g.img, 0, 0, g.img.w, g.img.h, box * Affine::translate(g.xoff, g.yoff), p);
}

// The lines are measured first, because alignment and the gradient need the whole block's size
// before the first glyph is drawn.
void draw_block(double x, double y, std::string_view text, double xs, double ys, double angle, const Corners& col,
                double alpha) {
  const Font* f = font_get(st().font);
  if (!f) return;
  std::vector<std::u32string> lines = split_lines(text);
  std::vector<double> widths;
  double bw = 0;
  for (const auto& l : lines) {
    widths.push_back(line_width(*f, l));
    bw = std::max(bw, widths.back());
  }
  double lh = f->line_height, bh = lh * double(lines.size());
  // Align 1 centres and 2 ends at the anchor; other values start there. The floor keeps centred
  // text on whole font pixels: a width of 15 starts at -7.
  auto offset = [](int align, double size) { return align == 1 ? -std::floor(size / 2) : align == 2 ? -size : 0.0; };
  double top = offset(st().valign, bh), left = offset(st().halign, bw);
  // Scaling applies first, then the turn, then the move, so layout below is in unscaled font
  // pixels and the text turns about (x, y).
  Affine place = gfx::to_target() * Affine::translate(x, y) * Affine::rotate(angle) * Affine::scale(xs, ys);
  for (size_t i = 0; i < lines.size(); ++i) {
    // Each line is aligned by its own width, while `left` belongs to the widest and serves the
    // gradient. Centred, a line of 20 in a block of 50 starts at -10, with `left` at -25.
    double pen = offset(st().halign, widths[i]);
    double ly = top + lh * double(i);
    for (char32_t c : lines[i]) {
      const Glyph* g = f->find(c);
      // A character without a glyph takes no room, just as line_width() counts it.
      if (!g) continue;
      // These offsets are for the gradient only; glyph_blit() adds them to the position itself, so
      // `place` is moved by the pen alone.
      double gx = pen + g->xoff, gy = ly + g->yoff;
      // A block without width or height would divide by zero; it takes the colours of the first
      // edge instead.
      auto s = [&](double px) { return bw > 0 ? (px - left) / bw : 0.0; };
      auto t = [&](double py) { return bh > 0 ? (py - top) / bh : 0.0; };
      glyph_blit(*g, place * Affine::translate(pen, ly), col, s(gx), t(gy), s(gx + g->img.w), t(gy + g->img.h), alpha);
      pen += g->advance;
    }
  }
}

Corners one(uint32_t c) { return {{c, c, c, c}}; }
}  // namespace

void draw_set_font(int f) { st().font = f; }
int draw_get_font() { return st().font; }
void draw_set_halign(HAlign h) { st().halign = h; }
HAlign draw_get_halign() { return st().halign; }
void draw_set_valign(VAlign v) { st().valign = v; }
VAlign draw_get_valign() { return st().valign; }

void draw_text(double x, double y, std::string_view text) {
  draw_block(x, y, text, 1, 1, 0, one(draw_get_colour()), draw_get_alpha());
}

void draw_text_transformed(double x, double y, std::string_view text, double xs, double ys, double angle) {
  draw_block(x, y, text, xs, ys, angle, one(draw_get_colour()), draw_get_alpha());
}

// Opacity comes from the argument here, not from the current drawing alpha.
void draw_text_colour(double x, double y, std::string_view text, uint32_t c1, uint32_t c2, uint32_t c3, uint32_t c4,
                      double alpha) {
  draw_block(x, y, text, 1, 1, 0, {{c1, c2, c3, c4}}, alpha);
}

void draw_text_transformed_colour(double x, double y, std::string_view text, double xs, double ys, double angle,
                                  uint32_t c1, uint32_t c2, uint32_t c3, uint32_t c4, double alpha) {
  draw_block(x, y, text, xs, ys, angle, {{c1, c2, c3, c4}}, alpha);
}

double string_width(std::string_view text) {
  const Font* f = font_get(st().font);
  if (!f) return 0;
  double w = 0;
  for (const auto& l : split_lines(text)) w = std::max(w, line_width(*f, l));
  return w;
}

// Empty lines count too, so with a font set even empty text is one line high.
double string_height(std::string_view text) {
  const Font* f = font_get(st().font);
  return f ? double(f->line_height) * double(split_lines(text).size()) : 0;
}

double glyph_width(char32_t cp) {
  const Font* f = font_get(st().font);
  const Glyph* g = f ? f->find(cp) : nullptr;
  return g ? g->advance : 0;
}

double draw_glyph(char32_t cp, double x, double y, double xs, double ys, uint32_t colour, double alpha) {
  return draw_glyph_colour(cp, x, y, xs, ys, colour, colour, colour, colour, alpha);
}

// (x, y) is the top left of the glyph's cell, whatever the current alignment. The returned advance
// is not scaled by xs, and is 0 when there is no font or glyph.
double draw_glyph_colour(char32_t cp, double x, double y, double xs, double ys, uint32_t c1, uint32_t c2, uint32_t c3,
                         uint32_t c4, double alpha) {
  const Font* f = font_get(st().font);
  const Glyph* g = f ? f->find(cp) : nullptr;
  if (!g) return 0;
  // The gradient spans the cell, advance by line height, not just the picture. At least 1 each, so
  // a glyph without advance does not divide by zero.
  double cw = std::max(1, g->advance), ch = std::max(1, f->line_height);
  Affine place = gfx::to_target() * Affine::translate(x, y) * Affine::scale(xs, ys);
  glyph_blit(*g, place, {{c1, c2, c3, c4}}, g->xoff / cw, g->yoff / ch, (g->xoff + g->img.w) / cw,
             (g->yoff + g->img.h) / ch, alpha);
  return g->advance;
}

}  // namespace eng
