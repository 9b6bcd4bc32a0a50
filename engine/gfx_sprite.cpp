// Sprites: every form goes through draw_sprite_opts.
#include <bit>
#include <cmath>

#include "engine/gfx.h"
#include "engine/gfx_state.h"
#include "engine/runtime.h"
#include "engine/sprite.h"

namespace eng {
namespace gfx {

size_t PlacedKeyHash::operator()(const PlacedKey& k) const {
  // Whole words, each multiplied by a constant of its own and the products added: independent
  // multiplications rather than a chain of them. The final fold brings the high bits, where
  // the transform's words differ most, down to the low ones the slots are chosen by.
  auto pair = [](int a, int b) { return uint64_t(uint32_t(a)) | uint64_t(uint32_t(b)) << 32; };
  const uint64_t h = pair(k.spr, k.frame) * 0x9E3779B97F4A7C15ull + pair(k.l, k.t) * 0xC2B2AE3D27D4EB4Full +
                     pair(k.w, k.h) * 0x165667B19E3779F9ull + pair(k.dw, k.dh) * 0xD6E8FEB86659FD93ull +
                     k.m[0] * 0xFF51AFD7ED558CCDull + k.m[1] * 0xC4CEB9FE1A85EC53ull + k.m[2] * 0x94D049BB133111EBull +
                     k.m[3] * 0xBF58476D1CE4E5B9ull + k.m[4] * 0x27D4EB2F165667C5ull + k.m[5] * 0x85EBCA77C2B2AE63ull;
  const uint64_t f = (h ^ (h >> 32)) * 0x9E3779B97F4A7C15ull;
  return size_t(f ^ (f >> 29));
}

PlacedCache::Entry& PlacedCache::find(const PlacedKey& k, bool& fresh) {
  if (slots.empty()) make_slots();
  const size_t hash = PlacedKeyHash()(k), mask = slots.size() - 1;
  size_t i = hash & mask;
  for (; slots[i] != 0; i = (i + 1) & mask) {
    Entry& e = entries[slots[i] - 1];
    if (e.hash == hash && e.key == k) {
      fresh = false;
      return e;
    }
  }
  fresh = true;
  entries.push_back(Entry{k, hash, {}});
  slots[i] = uint32_t(entries.size());
  if (2 * entries.size() > slots.size()) make_slots();
  return entries.back();
}

void PlacedCache::make_slots() {
  size_t n = 256;
  while (n < 2 * entries.size()) n *= 2;
  slots.assign(n, 0);
  for (size_t k = 0; k < entries.size(); ++k) {
    size_t i = entries[k].hash & (n - 1);
    while (slots[i] != 0) i = (i + 1) & (n - 1);
    slots[i] = uint32_t(k + 1);
  }
}

// Enough for the still copies of a busy frame; beyond it parts are drawn the general way.
constexpr size_t kPlacedTexels = size_t(1) << 22;
constexpr size_t kSpareStores = 64;
constexpr double kPlacedArea = 128 * 128;

void placed_frame() {
  PlacedCache& c = st().placed;
  ++c.frame;
  const size_t before = c.entries.size();
  for (size_t k = 0; k < c.entries.size();) {
    PlacedCache::Entry& e = c.entries[k];
    if (e.frame >= c.frame - 1) {
      ++k;
      continue;
    }
    if (e.is_placed) {
      const size_t t = e.placed.texels.capacity();
      c.texels -= t;
      if (c.spare.size() < kSpareStores && c.spare_texels + t <= kPlacedTexels / 2) {
        c.spare_texels += t;
        c.spare.push_back(std::move(e.placed));
      }
    }
    // The last entry takes its place, so only the entries let go cost a move.
    if (k + 1 != c.entries.size()) e = std::move(c.entries.back());
    c.entries.pop_back();
  }
  if (c.entries.size() != before) c.make_slots();
}

}  // namespace gfx

namespace {
using raster::Affine;

// A turned part drawn again in the next frame with the same transform is placed once and then
// drawn as plain rows; false when it is to be drawn the general way.
bool draw_still(int spr, int frame, const Image& im, int l, int t, int w, int h, const Affine& m,
                const raster::Paint& p, Image& dst, const raster::SameRuns* same) {
  // A large turned picture pays more for its placement and its rows shaded pixel by pixel
  // than the general way, which shades its texels once, costs.
  const double bw = std::fabs(m.a) * w + std::fabs(m.b) * h, bh = std::fabs(m.c) * w + std::fabs(m.d) * h;
  if (!(bw * bh <= gfx::kPlacedArea)) return false;
  gfx::PlacedCache& c = gfx::st().placed;
  using gfx::kPlacedTexels;
  if (c.generation != sprite_generation()) {
    c.entries.clear();
    c.make_slots();
    c.spare.clear();
    c.texels = c.spare_texels = 0;
    c.generation = sprite_generation();
  }
  const gfx::PlacedKey k{spr,
                         frame,
                         l,
                         t,
                         w,
                         h,
                         dst.w,
                         dst.h,
                         {std::bit_cast<uint64_t>(m.a), std::bit_cast<uint64_t>(m.b), std::bit_cast<uint64_t>(m.c),
                          std::bit_cast<uint64_t>(m.d), std::bit_cast<uint64_t>(m.e), std::bit_cast<uint64_t>(m.f)}};
  bool fresh = false;
  gfx::PlacedCache::Entry& e = c.find(k, fresh);
  if (fresh) {
    e.frame = c.frame;
    return false;
  }
  if (!e.is_placed) {
    // Only a part drawn again in a later frame is still: one drawn twice in a frame (a glow
    // over a picture) may move by the next.
    if (e.frame == c.frame || c.texels > kPlacedTexels) return false;
    if (!c.spare.empty()) {
      e.placed = std::move(c.spare.back());
      c.spare.pop_back();
      c.spare_texels -= e.placed.texels.capacity();
    }
    e.usable = raster::place(e.placed, im, l, t, w, h, m, dst.w, dst.h, same);
    e.is_placed = true;
    c.texels += e.placed.texels.capacity();
  }
  e.frame = c.frame;
  if (!e.usable) return false;
  raster::draw_placed(dst, e.placed, p);
  return true;
}

// The frame's runs of one texel, for a part that may be of one colour (none otherwise).
const raster::SameRuns* same_runs(const Sprite& s, int frame, int w, int h) {
  if (w * h > raster::SameRuns::kMaxArea) return nullptr;
  if (s.same_runs.size() != s.frames.size()) s.same_runs.assign(s.frames.size(), raster::SameRuns());
  raster::SameRuns& r = s.same_runs[size_t(frame)];
  if (!r.made()) r = raster::SameRuns(s.frames[size_t(frame)]);
  return &r;
}

Affine turn(double deg) {
  if (deg == 0) return Affine::rotate(0);
  gfx::TurnMemo& t = gfx::st().turns;
  const uint64_t bits = std::bit_cast<uint64_t>(deg);
  const size_t i = size_t((bits * 0x9E3779B97F4A7C15ull) >> 55) % gfx::TurnMemo::kSize;
  if (t.bits[i] != bits) {
    t.bits[i] = bits;
    t.turn[i] = Affine::rotate(deg);
  }
  return t.turn[i];
}

int frame_of(const Sprite& s, double subimg) {
  int n = s.frame_count();
  if (!std::isfinite(subimg)) return 0;
  double f = std::fmod(std::floor(subimg), double(n));
  if (f < 0) f += n;
  return int(f);
}

SpriteDraw tinted(double xs, double ys, double angle, uint32_t colour, double alpha) {
  SpriteDraw d;
  d.xscale = xs;
  d.yscale = ys;
  d.angle = angle;
  d.set_colour(colour);
  d.alpha = alpha;
  return d;
}
}  // namespace

void draw_sprite_opts(int spr, double subimg, double x, double y, const SpriteDraw& d) {
  const Sprite* s = sprite_get(spr);
  Image* dst = gfx::target();
  if (!s || s->frames.empty() || !dst) return;
  const int frame = frame_of(*s, subimg);
  const Image& im = s->frames[frame];
  int l = std::max(0, d.left), t = std::max(0, d.top);
  int w = d.width < 0 ? im.w - l : std::min(d.width, im.w - l);
  int h = d.height < 0 ? im.h - t : std::min(d.height, im.h - t);
  if (w <= 0 || h <= 0) return;
  double ox = d.use_origin ? s->xorigin - l : 0, oy = d.use_origin ? s->yorigin - t : 0;
  Affine m = gfx::to_target() * Affine::translate(x, y) * turn(d.angle) * Affine::scale(d.xscale, d.yscale) *
             Affine::translate(-ox, -oy);
  raster::Paint p;
  p.mode = d.silhouette ? raster::Paint::silhouette : raster::Paint::tint;
  for (int i = 0; i < 4; ++i) p.c[i] = d.colour[i] & 0xFFFFFF;
  p.alpha = raster::alpha_255(d.alpha);
  if (p.alpha <= 0) return;
  const bool turned = m.b != 0 || m.c != 0;
  const raster::SameRuns* same = same_runs(*s, frame, w, h);
  if (turned && !p.gradient() && draw_still(spr, frame, im, l, t, w, h, m, p, *dst, same)) return;
  raster::blit(*dst, im, l, t, w, h, m, p, same, gfx::shaded_picture(spr, frame, im, p));
}

void draw_sprite(int spr, double subimg, double x, double y) {
  draw_sprite_opts(spr, subimg, x, y, tinted(1, 1, 0, 0xFFFFFF, draw_get_alpha()));
}

void draw_sprite_ext(int spr, double subimg, double x, double y, double xs, double ys, double angle, uint32_t colour,
                     double alpha) {
  draw_sprite_opts(spr, subimg, x, y, tinted(xs, ys, angle, colour, alpha));
}

void draw_sprite_silhouette(int spr, double subimg, double x, double y, double xs, double ys, double angle,
                            uint32_t colour, double alpha) {
  SpriteDraw d = tinted(xs, ys, angle, colour, alpha);
  d.silhouette = true;
  draw_sprite_opts(spr, subimg, x, y, d);
}

void draw_sprite_stretched(int spr, double subimg, double x, double y, double w, double h) {
  draw_sprite_stretched_ext(spr, subimg, x, y, w, h, 0xFFFFFF, draw_get_alpha());
}

void draw_sprite_stretched_ext(int spr, double subimg, double x, double y, double w, double h, uint32_t colour,
                               double alpha) {
  const Sprite* s = sprite_get(spr);
  if (!s || s->frames.empty()) return;
  const Image& im = s->frames[frame_of(*s, subimg)];
  if (im.w <= 0 || im.h <= 0) return;
  SpriteDraw d = tinted(w / im.w, h / im.h, 0, colour, alpha);
  d.use_origin = false;
  draw_sprite_opts(spr, subimg, x, y, d);
}

void draw_sprite_part(int spr, double subimg, int left, int top, int w, int h, double x, double y) {
  draw_sprite_part_ext(spr, subimg, left, top, w, h, x, y, 1, 1, 0xFFFFFF, draw_get_alpha());
}

void draw_sprite_part_ext(int spr, double subimg, int left, int top, int w, int h, double x, double y, double xs,
                          double ys, uint32_t colour, double alpha) {
  SpriteDraw d = tinted(xs, ys, 0, colour, alpha);
  d.left = left;
  d.top = top;
  d.width = std::max(0, w);
  d.height = std::max(0, h);
  d.use_origin = false;
  draw_sprite_opts(spr, subimg, x, y, d);
}

void draw_sprite_general(int spr, double subimg, int left, int top, int w, int h, double x, double y, double xs,
                         double ys, double angle, uint32_t c1, uint32_t c2, uint32_t c3, uint32_t c4, double alpha) {
  SpriteDraw d = tinted(xs, ys, angle, 0xFFFFFF, alpha);
  d.left = left;
  d.top = top;
  d.width = std::max(0, w);
  d.height = std::max(0, h);
  d.use_origin = false;
  d.colour[0] = c1;
  d.colour[1] = c2;
  d.colour[2] = c3;
  d.colour[3] = c4;
  draw_sprite_opts(spr, subimg, x, y, d);
}

void draw_sprite_tiled(int spr, double subimg, double x, double y) {
  draw_sprite_tiled_ext(spr, subimg, x, y, 1, 1, 0xFFFFFF, draw_get_alpha());
}

void draw_sprite_tiled_ext(int spr, double subimg, double x, double y, double xs, double ys, uint32_t colour,
                           double alpha) {
  const Sprite* s = sprite_get(spr);
  if (!s || s->frames.empty()) return;
  const Image& im = s->frames[frame_of(*s, subimg)];
  double tw = std::fabs(im.w * xs), th = std::fabs(im.h * ys);
  // Tiles smaller than a pixel would be uncountable; such a picture draws nothing.
  if (!(tw >= 1 && th >= 1) || !std::isfinite(x) || !std::isfinite(y)) return;
  const Runtime& r = rt();
  double x0 = x - std::ceil(x / tw) * tw, y0 = y - std::ceil(y / th) * th;
  SpriteDraw d = tinted(xs, ys, 0, colour, alpha);
  d.use_origin = false;
  for (double ty = y0; ty < r.room_height; ty += th)
    for (double tx = x0; tx < r.room_width; tx += tw)
      draw_sprite_opts(spr, subimg, xs < 0 ? tx + tw : tx, ys < 0 ? ty + th : ty, d);
}

}  // namespace eng
