#pragma once
// The software rasteriser under the drawing API: a textured affine quad and a filled
// polygon set, both in target pixels. Coordinates are turned into 16.16 fixed point before
// any per-pixel work, and every per-pixel rule is integer arithmetic, so a picture is the
// same byte for byte in every build type.
//
// Pixel rule: target pixel (px, py) is covered when its centre (px + 0.5, py + 0.5) lies
// inside the shape (left and top edges inside, right and bottom edges outside).
#include <cstdint>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#else
#include <cmath>
#endif

#include "engine/image.h"

namespace eng::raster {

// x' = a*x + b*y + e, y' = c*x + d*y + f
struct Affine {
  double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
  static Affine translate(double x, double y) { return {1, 0, 0, 1, x, y}; }
  static Affine scale(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
  // Counterclockwise on screen (y grows downward), in degrees.
  static Affine rotate(double deg);
  // (*this) after m: first m, then this.
  Affine operator*(const Affine& m) const;
  double x(double px, double py) const { return a * px + b * py + e; }
  double y(double px, double py) const { return c * px + d * py + f; }
  bool invert(Affine& out) const;
};

// How a shape's pixels get their colour. Colours are 0xBBGGRR.
struct Paint {
  enum Mode { tint, silhouette } mode = tint;
  // Corner colours: top-left, top-right, bottom-right, bottom-left of the shape's local
  // unit square; all four equal means one colour.
  uint32_t c[4] = {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF};
  int alpha = 255;  // 0..255
  static Paint solid(uint32_t colour, int alpha) { return {tint, {colour, colour, colour, colour}, alpha}; }
  bool gradient() const { return c[0] != c[1] || c[0] != c[2] || c[0] != c[3]; }
};

int alpha_255(double a);  // an opacity 0..1 (clamped) as 0..255, rounded

// Straight-alpha "over" of one pixel; `sa` already includes every opacity factor.
void blend_pixel(uint32_t& dst, uint32_t rgb, int sa);

// The row kernels that draw every blit and fill: plain C++, SSE2 (4 pixels at a time) or
// AVX2 (8). All give the same pixels; the fastest this processor has is used unless a test
// chooses another to compare them.
enum class RowPath { plain, sse2, avx2 };
bool row_path_available(RowPath path);
RowPath fastest_row_path();
RowPath row_path();
void use_row_path(RowPath path);  // an unavailable path is ignored

// n pixels set to v with the row kernels in use: the frame's clear and rows of an opaque colour.
void fill_pixels(uint32_t* px, size_t n, uint32_t v);

// std::llround's value (half away from zero; NaN gives the lowest value, as llround does on
// this machine) for |v| < 2^63, without saving and restoring the rounding mode as llround
// does: the truncation is exact and so is the fraction it leaves.
inline int64_t round_to_int64(double v) {
#ifdef __SSE2__
  const int64_t t = _mm_cvttsd_si64(_mm_set_sd(v));
  const double r = v - double(t);
  return t + int64_t(r >= 0.5) - int64_t(r <= -0.5);
#else
  return std::llround(v);
#endif
}

// Where a picture holds runs of one texel, found once for a picture drawn again and again (a
// sprite's frame), so that a part of one colour is known without scanning the part.
class SameRuns {
 public:
  SameRuns() = default;
  explicit SameRuns(const Image& im);
  // A part of at most this many texels may be drawn as one colour.
  static constexpr int kMaxArea = 1024;
  // Whether the part (inside the picture) holds one texel, and which.
  bool single(const Image& im, int sx, int sy, int sw, int sh, uint32_t& texel) const;
  bool made() const { return w_ > 0; }

 private:
  int w_ = 0;
  std::vector<uint16_t> run_;  // equal texels from each texel rightward, itself included
};

// Draws the part (sx, sy, sw, sh) of `src`: local (u, v) in [0, sw] x [0, sh] maps to target
// pixels through `m`; nearest texel; texel colours are multiplied by the paint's colour
// (or replaced by it for a silhouette) and texel alpha by the paint's alpha. `same`, when
// given, is made from `src`.
// `shaded`, when given, is shade_picture(src, p): its texels are drawn as they are.
void blit(Image& dst, const Image& src, int sx, int sy, int sw, int sh, const Affine& m, const Paint& p,
          const SameRuns* same = nullptr, const Image* shaded = nullptr);
// Every texel of `src` with a one-colour paint applied, as blit() applies it to each pixel: a
// picture drawn in the same paint frame after frame (the arena's band) is shaded once.
void shade_picture(const Image& src, const Paint& p, Image& out);

// A part of a picture placed as blit() would place it through `m` on a target of w x h
// pixels: each covered row's span and the texel each of its pixels reads. Drawing it again
// with any one-colour paint gives the pixels blit() gives, without walking the source again:
// a still copy of a turned picture is drawn as plain rows.
struct Placed {
  int w = 0, h = 0;  // the target's size
  // Runs of pixels [a, b] of row y, from the first texel of the row that is not clear to the
  // last. A run's texels are followed by clear ones up to a whole group of eight.
  struct Run {
    int y, a, b;
    size_t first;  // into texels
  };
  std::vector<Run> runs;
  std::vector<uint32_t> texels;  // the runs' texels and room for more (a store used again)
};
// False when the blit would not come to rows (a picture of one texel keeps its own path).
bool place(Placed& out, const Image& src, int sx, int sy, int sw, int sh, const Affine& m, int w, int h,
           const SameRuns* same = nullptr);
// `p` is not a gradient; dst has the size the part was placed for.
void draw_placed(Image& dst, const Placed& pl, const Paint& p);

// A set of closed contours filled with the non-zero winding rule, so a ring is an outer
// contour and an inner one of the other orientation, and overlapping parts of one shape
// (the lines of an outline) are blended once. `local` maps target pixels back into the
// shape's unit square for a gradient paint (unused for one colour).
struct Pt {
  double x, y;
};
using Contour = std::vector<Pt>;
void fill(Image& dst, const std::vector<Contour>& shape, const Paint& p, const Affine& local = {});
// One contour of n points, without building a shape.
void fill_polygon(Image& dst, const Pt* pts, size_t n, const Paint& p, const Affine& local = {});
// The rectangle with opposite corners a and b, its sides along the axes, filled as fill()
// fills its outline; `p` is not a gradient.
void fill_box(Image& dst, Pt a, Pt b, const Paint& p);
// fill() without its shortcuts for triangles, rectangles and convex shapes, which give the
// same pixels: kept for checking them.
void fill_general(Image& dst, const std::vector<Contour>& shape, const Paint& p, const Affine& local = {});

}  // namespace eng::raster
