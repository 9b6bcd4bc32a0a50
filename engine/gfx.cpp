// Minimal software renderer: axis-aligned sprites and rectangles. Replaced by the full renderer.
#include "engine/gfx.h"

#include <algorithm>
#include <cmath>

#include <stb/stb_image_write.h>

#include "engine/runtime.h"
#include "engine/sprite.h"

namespace eng {
namespace {
struct State {
  Image screen{kScreenW, kScreenH, 0xFF000000};
  uint32_t colour = 0xFFFFFF;
  double alpha = 1;
  double ox = 0, oy = 0, sx = 1, sy = 1;
};
State& st() {
  static State s;
  return s;
}

void blend(Image& img, int x, int y, uint32_t src, double a) {
  if (!img.inside(x, y)) return;
  a *= alpha_of(src) / 255.0;
  if (a <= 0) return;
  uint32_t& d = img.at(x, y);
  if (a >= 1) { d = src | 0xFF000000; return; }
  auto mix = [&](int sh) {
    double s = (src >> sh) & 255, t = (d >> sh) & 255;
    return uint32_t(std::lround(t + (s - t) * a)) << sh;
  };
  uint32_t da = alpha_of(d);
  uint32_t na = std::min<uint32_t>(255, uint32_t(std::lround(da + (255 - da) * a)));
  d = mix(0) | mix(8) | mix(16) | (na << 24);
}
}  // namespace

void draw_set_colour(uint32_t c) { st().colour = c & 0xFFFFFF; }
uint32_t draw_get_colour() { return st().colour; }
void draw_set_alpha(double a) { st().alpha = a; }
double draw_get_alpha() { return st().alpha; }
Image& screen() { return st().screen; }

void frame_begin(uint32_t background, bool clear) {
  if (clear) std::fill(st().screen.px.begin(), st().screen.px.end(), rgba(background, 255));
}

void set_view_transform(const View& v) {
  State& s = st();
  if (v.enabled) {
    s.ox = v.x; s.oy = v.y; s.sx = kScreenW / v.w; s.sy = kScreenH / v.h;
  } else {
    s.ox = 0; s.oy = 0; s.sx = 1; s.sy = 1;
  }
}
void set_gui_transform() { State& s = st(); s.ox = 0; s.oy = 0; s.sx = 1; s.sy = 1; }

void draw_sprite(int spr, double subimg, double x, double y) {
  draw_sprite_ext(spr, subimg, x, y, 1, 1, 0, 0xFFFFFF, draw_get_alpha());
}

void draw_sprite_ext(int spr, double subimg, double x, double y, double xs, double ys, double,
                     uint32_t colour, double alpha) {
  const Sprite* s = sprite_get(spr);
  if (!s || s->frames.empty() || xs == 0 || ys == 0) return;
  int n = s->frame_count();
  int f = ((int(std::floor(subimg)) % n) + n) % n;
  const Image& im = s->frames[f];
  State& g = st();
  for (int py = 0; py < im.h; ++py)
    for (int px = 0; px < im.w; ++px) {
      uint32_t p = im.at(px, py);
      if (!alpha_of(p)) continue;
      uint32_t c = make_colour(red(p) * red(colour) / 255, green(p) * green(colour) / 255,
                               blue(p) * blue(colour) / 255) | (p & 0xFF000000);
      double wx0 = x + (px - s->xorigin) * xs, wy0 = y + (py - s->yorigin) * ys;
      double wx1 = wx0 + xs, wy1 = wy0 + ys;
      int x0 = int(std::floor((std::min(wx0, wx1) - g.ox) * g.sx)), x1 = int(std::floor((std::max(wx0, wx1) - g.ox) * g.sx));
      int y0 = int(std::floor((std::min(wy0, wy1) - g.oy) * g.sy)), y1 = int(std::floor((std::max(wy0, wy1) - g.oy) * g.sy));
      for (int yy = y0; yy < y1; ++yy)
        for (int xx = x0; xx < x1; ++xx) blend(g.screen, xx, yy, c, alpha);
    }
}

void draw_rectangle(double x1, double y1, double x2, double y2, bool outline) {
  State& g = st();
  int l = int(std::floor((std::min(x1, x2) - g.ox) * g.sx)), r = int(std::floor((std::max(x1, x2) - g.ox) * g.sx));
  int t = int(std::floor((std::min(y1, y2) - g.oy) * g.sy)), b = int(std::floor((std::max(y1, y2) - g.oy) * g.sy));
  for (int yy = t; yy <= b; ++yy)
    for (int xx = l; xx <= r; ++xx)
      if (!outline || yy == t || yy == b || xx == l || xx == r) blend(g.screen, xx, yy, rgba(g.colour, 255), g.alpha);
}

bool save_png(const Image& img, const std::string& path) {
  return stbi_write_png(path.c_str(), img.w, img.h, 4, img.px.data(), img.w * 4) != 0;
}

}  // namespace eng
