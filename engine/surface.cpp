// Render surfaces, capture of the picture into a sprite, and presenting the frame.
#include <algorithm>
#include <cmath>

#include "engine/gfx.h"
#include "engine/gfx_state.h"
#include "engine/runtime.h"
#include "engine/sprite.h"

namespace eng {
namespace {
using gfx::st;

// Null for an unknown or freed number, which the size queries below turn into 0 and drawing into
// nothing.
Image* find(int s) {
  auto& m = st().surfaces;
  auto it = m.find(s);
  return it == m.end() ? nullptr : &it->second;
}
}  // namespace

int surface_create(int w, int h) {
  if (w < 1 || h < 1 || w > 8192 || h > 8192) return -1;
  gfx::State& s = st();
  // Numbers only count up here, so a freed surface's number does not come back to mean another
  // one.
  int id = s.next_surface++;
  s.surfaces.emplace(id, Image(w, h, 0));
  return id;
}

bool surface_exists(int s) { return find(s) != nullptr; }

void surface_free(int s) { st().surfaces.erase(s); }

int surface_get_width(int s) {
  const Image* im = find(s);
  return im ? im->w : 0;
}

int surface_get_height(int s) {
  const Image* im = find(s);
  return im ? im->h : 0;
}

// Targets form a stack. An unknown surface pushes nothing, so a reset after a false result would
// pop a target set earlier.
bool surface_set_target(int s) {
  if (!find(s)) return false;
  st().targets.push_back(s);
  return true;
}

void surface_reset_target() {
  auto& t = st().targets;
  if (!t.empty()) t.pop_back();
}

const Image* surface_image(int s) { return find(s); }

void draw_surface(int s, double x, double y) { draw_surface_ext(s, x, y, 1, 1, 0, 0xFFFFFF, draw_get_alpha()); }

void draw_surface_ext(int s, double x, double y, double xs, double ys, double angle, uint32_t colour, double alpha) {
  using raster::Affine;
  const Image* src = find(s);
  Image* dst = gfx::target();
  if (!src || !dst) return;
  // Read from the right: scale, turn about the surface's top-left corner, move to (x, y), then go
  // to the target's coordinates.
  Affine m = gfx::to_target() * Affine::translate(x, y) * Affine::rotate(angle) * Affine::scale(xs, ys);
  raster::blit(*dst, *src, 0, 0, src->w, src->h, m, raster::Paint::solid(colour & 0xFFFFFF, raster::alpha_255(alpha)));
}

bool surface_read_bgra(int s, std::vector<uint8_t>& out) {
  const Image* im = find(s);
  if (!im) return false;
  out.resize(im->px.size() * 4);
  for (size_t i = 0; i < im->px.size(); ++i) {
    uint32_t p = im->px[i];
    out[4 * i + 0] = blue(p);
    out[4 * i + 1] = green(p);
    out[4 * i + 2] = red(p);
    out[4 * i + 3] = alpha_of(p);
  }
  return true;
}

int sprite_create_from_screen(int x, int y, int w, int h, int xorigin, int yorigin) {
  const Image& scr = st().screen;
  // Only the part on the screen is taken: x = -10 with w = 50 gives a picture 40 wide. The origin
  // is not shifted to match.
  int x0 = std::max(x, 0), y0 = std::max(y, 0);
  int x1 = std::min(x + w, scr.w), y1 = std::min(y + h, scr.h);
  if (x1 <= x0 || y1 <= y0) return -1;
  Image im(x1 - x0, y1 - y0);
  for (int yy = y0; yy < y1; ++yy)
    std::copy_n(&scr.px[size_t(yy) * size_t(scr.w) + size_t(x0)], im.w, &im.px[size_t(yy - y0) * size_t(im.w)]);
  Sprite s;
  // sprite_add replaces a sprite of the same name, so the counter keeps captures from overwriting
  // one another.
  s.name = "capture#" + std::to_string(st().next_capture++);
  s.xorigin = xorigin;
  s.yorigin = yorigin;
  s.frames.push_back(std::move(im));
  return sprite_add(std::move(s));
}

void present_frame(const Presentation& p) {
  st().presented = true;
  st().presentation = p;
}

// With auto_present this is the screen itself; otherwise it is a kept image, redrawn here on each
// call and black where the shifted picture does not reach.
const Image& presented_picture() {
  gfx::State& s = st();
  if (rt().auto_present) return s.screen;
  Image& out = s.presented_image;
  if (out.w != s.screen.w || out.h != s.screen.h) out = Image(s.screen.w, s.screen.h);
  std::fill(out.px.begin(), out.px.end(), 0xFF000000u);
  if (!s.presented) return out;
  const Presentation& p = s.presentation;
  // lround needs a finite value that fits a long, hence the test and the clamp first.
  long ox = std::isfinite(p.x) ? std::lround(std::clamp(p.x, -1e6, 1e6)) : 0;
  long oy = std::isfinite(p.y) ? std::lround(std::clamp(p.y, -1e6, 1e6)) : 0;
  const int w = out.w, h = out.h;
  for (int y = 0; y < h; ++y) {
    long sy = y - oy;
    if (sy < 0 || sy >= h) continue;
    const uint32_t* src = &s.screen.px[size_t(p.flip ? h - 1 - sy : sy) * size_t(w)];
    uint32_t* dst = &out.px[size_t(y) * size_t(w)];
    // Destination columns [x0, x1) show source columns x - ox (mirrored: w - 1 - (x - ox)).
    long x0 = std::max(0L, ox), x1 = std::min(long(w), long(w) + ox);
    // With w = 320 and ox = 10, columns 10 to 319 take source 0 to 309, or 319 down to 10 when
    // mirrored.
    for (long x = x0; x < x1; ++x) dst[x] = src[p.mirror ? w - 1 - (x - ox) : x - ox] | 0xFF000000u;
  }
  return out;
}

}  // namespace eng
