#include "engine/gfx_raster.h"

#include <algorithm>
#include <cmath>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "engine/mathx.h"

namespace eng::raster {
namespace {
constexpr int kFrac = 16;
constexpr int64_t kOne = int64_t(1) << kFrac;
constexpr int64_t kHalf = kOne / 2;
// Far beyond any picture; keeps fixed-point products inside 64 bits.
constexpr double kLimit = double(int64_t(1) << 30);

int64_t fixed(double v) {
  if (!(v > -kLimit)) v = -kLimit;  // also catches NaN
  if (v > kLimit) v = kLimit;
  return std::llround(v * double(kOne));
}

// round(v / 255) for v in 0..65025
inline int div255(int v) {
  int t = v + 128;
  return (t + (t >> 8)) >> 8;
}
inline int mul255(int a, int b) { return div255(a * b); }

inline int64_t floor_div(int64_t a, int64_t b) {
  int64_t q = a / b;
  return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}
inline int64_t ceil_div(int64_t a, int64_t b) { return -floor_div(-a, b); }

// Channel of a bilinear mix of four corner colours; s, t in 0..kOne.
inline int mix_channel(uint32_t c0, uint32_t c1, uint32_t c2, uint32_t c3, int sh, int64_t s, int64_t t) {
  int64_t tl = (c0 >> sh) & 255, tr = (c1 >> sh) & 255, br = (c2 >> sh) & 255, bl = (c3 >> sh) & 255;
  int64_t top = tl * kOne + (tr - tl) * s;
  int64_t bot = bl * kOne + (br - bl) * s;
  int64_t v = top * kOne + (bot - top) * t;  // scaled by kOne^2
  return int((v + (kOne * kOne) / 2) >> (2 * kFrac));
}

inline uint32_t mix_colour(const uint32_t c[4], int64_t s, int64_t t) {
  s = std::clamp<int64_t>(s, 0, kOne);
  t = std::clamp<int64_t>(t, 0, kOne);
  return uint32_t(mix_channel(c[0], c[1], c[2], c[3], 0, s, t)) |
         uint32_t(mix_channel(c[0], c[1], c[2], c[3], 8, s, t)) << 8 |
         uint32_t(mix_channel(c[0], c[1], c[2], c[3], 16, s, t)) << 16;
}

inline uint32_t modulate(uint32_t texel, uint32_t colour) {
  return uint32_t(mul255(red(texel), red(colour))) | uint32_t(mul255(green(texel), green(colour))) << 8 |
         uint32_t(mul255(blue(texel), blue(colour))) << 16;
}

// Per-pixel linear function of the target position, in fixed point.
// Texture coordinates step with more fraction bits than shape edges: a small source stretched
// hundreds of times over the screen must not drift by a texel before its far edge.
constexpr int kTexFrac = 32;
constexpr double kTexOne = double(int64_t(1) << kTexFrac);
// A texture step above this many texels per pixel draws (almost) nothing; refusing it keeps
// the 32-bit fraction products inside 64 bits.
constexpr double kMaxTexStep = 4096;
int64_t fixed_tex(double v) { return std::llround(std::clamp(v, -kLimit, kLimit) * kTexOne); }

struct Linear {
  int64_t at0, dx, dy;  // value at the centre of pixel (0, 0) and its steps
  Linear(double a, double b, double e) : at0(fixed(a * 0.5 + b * 0.5 + e)), dx(fixed(a)), dy(fixed(b)) {}
  int64_t at(int64_t px, int64_t py) const { return at0 + px * dx + py * dy; }
};
// The same in texture precision.
struct TexLinear {
  int64_t at0, dx, dy;
  TexLinear(double a, double b, double e) : at0(fixed_tex(a * 0.5 + b * 0.5 + e)), dx(fixed_tex(a)), dy(fixed_tex(b)) {}
  int64_t at(int64_t px, int64_t py) const { return at0 + px * dx + py * dy; }
};
// d * (255 - sa) + s * sa, over 255 and rounded, for red and blue at once: each channel sits
// in its own 16-bit lane, where the products (at most 65025) and the rounding steps of
// div255 never carry into the next lane.
inline uint32_t mix_lanes(uint32_t d, uint32_t s, int sa) {
  uint32_t t = d * uint32_t(255 - sa) + s * uint32_t(sa) + 0x00800080u;
  return ((t + ((t >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
}
// Over an opaque pixel: each channel div255(d * (255 - sa) + s * sa); the result is opaque.
// Exact for every sa in 0..255 (0 keeps the pixel, 255 replaces it).
inline uint32_t over_opaque(uint32_t dst, uint32_t rgb, int sa) {
  uint32_t rb = mix_lanes(dst & 0x00FF00FFu, rgb & 0x00FF00FFu, sa);
  uint32_t g = mix_lanes((dst >> 8) & 0xFFu, (rgb >> 8) & 0xFFu, sa);
  return rb | (g << 8) | 0xFF000000u;
}
inline void blend(uint32_t& dst, uint32_t rgb, int sa) {
  if (sa <= 0) return;
  if (sa >= 255) {
    dst = (rgb & 0xFFFFFF) | 0xFF000000u;
    return;
  }
  int da = alpha_of(dst);
  if (da == 255) {
    dst = over_opaque(dst, rgb, sa);
    return;
  }
  // Over a translucent pixel (render surfaces): straight-alpha composition.
  int keep = da * (255 - sa);   // destination weight, scaled by 255
  int oa255 = sa * 255 + keep;  // result alpha, scaled by 255
  auto ch = [&](int sh) {
    int d = (dst >> sh) & 255, s = (rgb >> sh) & 255;
    return uint32_t((s * sa * 255 + d * keep + oa255 / 2) / oa255) << sh;
  };
  int oa = (oa255 + 127) / 255;
  dst = ch(0) | ch(8) | ch(16) | (uint32_t(oa) << 24);
}

// The pixels px of a row with 0 <= base + px * step < limit, narrowed into [lo, hi].
inline void clip_span(int64_t base, int64_t step, int64_t limit, int64_t& lo, int64_t& hi) {
  if (step == 0) {
    if (base < 0 || base >= limit) hi = lo - 1;
  } else if (step > 0) {
    lo = std::max(lo, ceil_div(-base, step));
    hi = std::min(hi, floor_div(limit - 1 - base, step));
  } else {
    lo = std::max(lo, ceil_div(limit - 1 - base, step));
    hi = std::min(hi, floor_div(-base, step));
  }
}

// One row of a blit over pixels [a, b], every one of them inside the source part. The flags
// pick the common cases at compile time: a white tint (the texel as it is), the paint's full
// alpha, a source row that stays the same along the row (no rotation).
struct RowJob {
  uint32_t* row;
  const Image* src;
  int sx, sy, sw, sh;
  int64_t u, v, du, dv;  // texture coordinates at pixel a and their steps
  const Paint* p;
};

template <bool Grad, bool Sil, bool White, bool Full>
inline void blit_pixel(const RowJob& j, uint32_t& d, uint32_t texel, int64_t u, int64_t v) {
  int ta = alpha_of(texel);
  if (!ta) return;
  uint32_t colour =
      Grad ? mix_colour(j.p->c, (u >> (kTexFrac - kFrac)) / j.sw, (v >> (kTexFrac - kFrac)) / j.sh) : j.p->c[0];
  uint32_t rgb = Sil ? colour : White ? texel : modulate(texel, colour);
  int sa = Full ? ta : mul255(ta, j.p->alpha);
  if (sa >= 255) d = (rgb & 0xFFFFFF) | 0xFF000000u;
  else if (alpha_of(d) == 255) d = over_opaque(d, rgb, sa);
  else blend(d, rgb, sa);
}

#ifdef __SSE2__
// round(x / 255) in each 16-bit lane, x in 0..65025 (the same sums as div255).
inline __m128i div255_16(__m128i x) {
  __m128i t = _mm_add_epi16(x, _mm_set1_epi16(128));
  return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
}
// Four pixels over four opaque ones, each channel exactly as blit_pixel computes it.
template <bool Sil, bool White, bool Full>
inline __m128i blit4_opaque(__m128i dst, __m128i tex, __m128i colour16, __m128i alpha16) {
  const __m128i zero = _mm_setzero_si128();
  auto half = [&](__m128i t, __m128i d) {
    __m128i rgb = Sil ? colour16 : White ? t : div255_16(_mm_mullo_epi16(t, colour16));
    __m128i ta = _mm_shufflehi_epi16(_mm_shufflelo_epi16(t, 0xFF), 0xFF);
    __m128i sa = Full ? ta : div255_16(_mm_mullo_epi16(ta, alpha16));
    __m128i keep = _mm_sub_epi16(_mm_set1_epi16(255), sa);
    return div255_16(_mm_add_epi16(_mm_mullo_epi16(d, keep), _mm_mullo_epi16(rgb, sa)));
  };
  __m128i lo = half(_mm_unpacklo_epi8(tex, zero), _mm_unpacklo_epi8(dst, zero));
  __m128i hi = half(_mm_unpackhi_epi8(tex, zero), _mm_unpackhi_epi8(dst, zero));
  return _mm_or_si128(_mm_packus_epi16(lo, hi), _mm_set1_epi32(int(0xFF000000u)));
}
#endif

template <bool Grad, bool Sil, bool White, bool Full, bool FlatV>
void blit_row(const RowJob& j, int64_t a, int64_t b) {
  const size_t pitch = size_t(j.src->w);
  int64_t u = j.u, v = j.v;
  const uint32_t* srow = FlatV ? &j.src->px[size_t(j.sy + int(v >> kTexFrac)) * pitch + size_t(j.sx)] : nullptr;
  auto texel_at = [&](int64_t uu, int64_t vv) {
    int tu = int(uu >> kTexFrac);
    return FlatV ? srow[tu] : j.src->px[size_t(j.sy + int(vv >> kTexFrac)) * pitch + size_t(j.sx + tu)];
  };
  int64_t px = a;
#ifdef __SSE2__
  if constexpr (!Grad) {
    const uint32_t c = j.p->c[0];
    const __m128i colour16 = _mm_setr_epi16(red(c), green(c), blue(c), 255, red(c), green(c), blue(c), 255);
    const __m128i alpha16 = _mm_set1_epi16(int16_t(j.p->alpha));
    for (; px + 3 <= b; px += 4) {
      uint32_t t[4];
      for (int k = 0; k < 4; ++k, u += j.du, v += j.dv) t[k] = texel_at(u, v);
      if (((t[0] | t[1] | t[2] | t[3]) >> 24) == 0) continue;  // nothing to draw here
      uint32_t* d = j.row + px;
      if (White && Full && (t[0] & t[1] & t[2] & t[3]) >> 24 == 255) {
        for (int k = 0; k < 4; ++k) d[k] = t[k];
        continue;
      }
      __m128i dst = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d));
      __m128i opaque = _mm_cmpeq_epi32(_mm_srli_epi32(dst, 24), _mm_set1_epi32(255));
      if (_mm_movemask_epi8(opaque) != 0xFFFF) {
        // A translucent destination (a render surface): the exact straight-alpha rule.
        int64_t uu = u - 4 * j.du, vv = v - 4 * j.dv;
        for (int k = 0; k < 4; ++k, uu += j.du, vv += j.dv) blit_pixel<false, Sil, White, Full>(j, d[k], t[k], uu, vv);
        continue;
      }
      __m128i tex = _mm_setr_epi32(int(t[0]), int(t[1]), int(t[2]), int(t[3]));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(d), blit4_opaque<Sil, White, Full>(dst, tex, colour16, alpha16));
    }
  }
#endif
  for (; px <= b; ++px, u += j.du, v += j.dv) blit_pixel<Grad, Sil, White, Full>(j, j.row[px], texel_at(u, v), u, v);
}
using RowFn = void (*)(const RowJob&, int64_t, int64_t);
template <bool FlatV>
RowFn pick_row(const Paint& p) {
  const bool sil = p.mode == Paint::silhouette, full = p.alpha >= 255;
  if (p.gradient()) return sil ? blit_row<true, true, false, false, FlatV> : blit_row<true, false, false, false, FlatV>;
  if (sil) return full ? blit_row<false, true, false, true, FlatV> : blit_row<false, true, false, false, FlatV>;
  if ((p.c[0] & 0xFFFFFF) == 0xFFFFFF)
    return full ? blit_row<false, false, true, true, FlatV> : blit_row<false, false, true, false, FlatV>;
  return full ? blit_row<false, false, false, true, FlatV> : blit_row<false, false, false, false, FlatV>;
}

// A row of one colour: a source part whose texels are all the same opaque one (a block
// scaled over the screen for a fade) gives every covered pixel the same colour and alpha.
struct SolidJob {
  uint32_t rgb;
  int sa;
};
void solid_row(uint32_t* row, int64_t a, int64_t b, const SolidJob& s) {
  if (s.sa >= 255) {
    std::fill(row + a, row + b + 1, (s.rgb & 0xFFFFFF) | 0xFF000000u);
    return;
  }
  int64_t px = a;
#ifdef __SSE2__
  const __m128i zero = _mm_setzero_si128();
  const __m128i sa = _mm_set1_epi16(int16_t(s.sa)), keep = _mm_set1_epi16(int16_t(255 - s.sa));
  const __m128i rgb = _mm_unpacklo_epi8(_mm_set1_epi32(int(s.rgb)), zero);
  const __m128i part = _mm_mullo_epi16(rgb, sa);
  for (; px + 3 <= b; px += 4) {
    uint32_t* d = row + px;
    __m128i dst = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d));
    __m128i opaque = _mm_cmpeq_epi32(_mm_srli_epi32(dst, 24), _mm_set1_epi32(255));
    if (_mm_movemask_epi8(opaque) != 0xFFFF) {
      for (int k = 0; k < 4; ++k) blend(d[k], s.rgb, s.sa);
      continue;
    }
    __m128i lo = div255_16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(dst, zero), keep), part));
    __m128i hi = div255_16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(dst, zero), keep), part));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d),
                     _mm_or_si128(_mm_packus_epi16(lo, hi), _mm_set1_epi32(int(0xFF000000u))));
  }
#endif
  for (; px <= b; ++px) blend(row[px], s.rgb, s.sa);
}

// The one texel of a small source part that holds a single colour; false otherwise.
bool single_texel(const Image& src, int sx, int sy, int sw, int sh, uint32_t& texel) {
  if (sw * sh > 1024) return false;
  texel = src.px[size_t(sy) * size_t(src.w) + size_t(sx)];
  for (int y = sy; y < sy + sh; ++y)
    for (int x = sx; x < sx + sw; ++x)
      if (src.px[size_t(y) * size_t(src.w) + size_t(x)] != texel) return false;
  return true;
}

}  // namespace

Affine Affine::rotate(double deg) {
  double r = degtorad(deg);
  double cs = std::cos(r), sn = std::sin(r);
  if (std::fabs(cs) < 1e-12) cs = 0;
  if (std::fabs(sn) < 1e-12) sn = 0;
  return {cs, sn, -sn, cs, 0, 0};
}

Affine Affine::operator*(const Affine& m) const {
  return {a * m.a + b * m.c, a * m.b + b * m.d,     c * m.a + d * m.c,
          c * m.b + d * m.d, a * m.e + b * m.f + e, c * m.e + d * m.f + f};
}

bool Affine::invert(Affine& o) const {
  double det = a * d - b * c;
  if (!(std::fabs(det) > 1e-12)) return false;
  o.a = d / det;
  o.b = -b / det;
  o.c = -c / det;
  o.d = a / det;
  o.e = -(o.a * e + o.b * f);
  o.f = -(o.c * e + o.d * f);
  return true;
}

int alpha_255(double a) {
  if (!(a > 0)) return 0;
  if (a >= 1) return 255;
  return int(std::lround(a * 255));
}

void blend_pixel(uint32_t& dst, uint32_t rgb, int sa) { blend(dst, rgb, sa); }

void blit(Image& dst, const Image& src_in, int sx, int sy, int sw, int sh, const Affine& m, const Paint& p) {
  if (p.alpha <= 0 || sw <= 0 || sh <= 0 || dst.w <= 0 || dst.h <= 0) return;
  sx = std::max(sx, 0);
  sy = std::max(sy, 0);
  sw = std::min(sw, src_in.w - sx);
  sh = std::min(sh, src_in.h - sy);
  if (sw <= 0 || sh <= 0) return;
  for (double k : {m.a, m.b, m.c, m.d, m.e, m.f})
    if (!std::isfinite(k)) return;
  Affine inv;
  if (!m.invert(inv)) return;
  // Drawing an image onto itself reads a copy.
  Image copy;
  const Image* src = &src_in;
  if (&src_in == &dst) {
    copy = src_in;
    src = &copy;
  }

  // Bounding box of the quad in target pixels.
  double xs[4] = {m.x(0, 0), m.x(sw, 0), m.x(sw, sh), m.x(0, sh)};
  double ys[4] = {m.y(0, 0), m.y(sw, 0), m.y(sw, sh), m.y(0, sh)};
  double x0 = *std::min_element(xs, xs + 4), x1 = *std::max_element(xs, xs + 4);
  double y0 = *std::min_element(ys, ys + 4), y1 = *std::max_element(ys, ys + 4);
  if (!(x1 > 0 && y1 > 0 && x0 < dst.w && y0 < dst.h)) return;
  int px0 = int(std::max(0.0, std::floor(x0))), px1 = int(std::min(dst.w - 1.0, std::ceil(x1)));
  int py0 = int(std::max(0.0, std::floor(y0))), py1 = int(std::min(dst.h - 1.0, std::ceil(y1)));

  for (double k : {inv.a, inv.b, inv.c, inv.d})
    if (std::fabs(k) > kMaxTexStep) return;
  const TexLinear U(inv.a, inv.b, inv.e), V(inv.c, inv.d, inv.f);
  const int64_t uw = int64_t(sw) << kTexFrac, vh = int64_t(sh) << kTexFrac;
  const RowFn row_fn = V.dx == 0 ? pick_row<true>(p) : pick_row<false>(p);
  RowJob job{nullptr, src, sx, sy, sw, sh, 0, 0, U.dx, V.dx, &p};
  uint32_t texel = 0;
  const bool solid = !p.gradient() && single_texel(*src, sx, sy, sw, sh, texel);
  if (solid && alpha_of(texel) == 0) return;
  // A single opaque texel: every covered pixel gets the same colour; a translucent one keeps
  // the general row, which is exact for it too.
  const bool solid_opaque = solid && alpha_of(texel) == 255;
  const SolidJob sj{p.mode == Paint::silhouette ? p.c[0] : modulate(texel, p.c[0]), mul255(255, p.alpha)};

  // A conservative span of each row inside the quad (in floating point, a pixel of margin),
  // then the exact one from the fixed-point coordinates: the pixels a per-pixel test of them
  // would keep. Both are intersections of intervals, so the part that does not depend on the
  // row (no rotation) is worked out once.
  auto narrow = [](double base, double step, double limit, double& lo, double& hi) {
    if (step == 0) {
      if (base < -1 || base > limit + 1) hi = lo - 1;
      return;
    }
    double a = (0 - base) / step, b = (limit - base) / step;
    if (a > b) std::swap(a, b);
    lo = std::max(lo, std::floor(a) - 1);
    hi = std::min(hi, std::ceil(b) + 1);
  };
  const bool u_fixed = inv.b == 0 && U.dy == 0;
  double ulo = px0, uhi = px1;
  int64_t ua = INT64_MIN / 4, ub_ = INT64_MAX / 4;
  if (u_fixed) {
    narrow(inv.e + inv.a * 0.5, inv.a, sw, ulo, uhi);
    clip_span(U.at(0, 0), U.dx, uw, ua, ub_);
  }

  for (int py = py0; py <= py1; ++py) {
    double lo = px0, hi = px1;
    double cy = py + 0.5;
    if (u_fixed) {
      lo = ulo;
      hi = uhi;
    } else {
      narrow(inv.b * cy + inv.e + inv.a * 0.5, inv.a, sw, lo, hi);
    }
    narrow(inv.d * cy + inv.f + inv.c * 0.5, inv.c, sh, lo, hi);
    if (hi < lo) continue;
    int64_t a = int64_t(lo), b = int64_t(hi);
    const int64_t ub = U.at(0, py), vb = V.at(0, py);
    if (u_fixed) {
      a = std::max(a, ua);
      b = std::min(b, ub_);
    } else {
      clip_span(ub, U.dx, uw, a, b);
    }
    clip_span(vb, V.dx, vh, a, b);
    if (b < a) continue;
    uint32_t* row = &dst.px[size_t(py) * size_t(dst.w)];
    if (solid_opaque) {
      solid_row(row, a, b, sj);
      continue;
    }
    job.row = row;
    job.u = ub + a * U.dx;
    job.v = vb + a * V.dx;
    row_fn(job, a, b);
  }
}

void fill(Image& dst, const std::vector<Contour>& shape, const Paint& p, const Affine& local) {
  if (p.alpha <= 0 || dst.w <= 0 || dst.h <= 0) return;
  for (const Contour& c : shape)
    for (const Pt& v : c)
      if (!std::isfinite(v.x) || !std::isfinite(v.y)) return;
  struct Edge {
    int64_t x0, y0, x1, y1;
    int dir;
  };
  std::vector<Edge> edges;
  int64_t ymin = INT64_MAX, ymax = INT64_MIN;
  for (const Contour& c : shape) {
    size_t n = c.size();
    if (n < 3) continue;
    for (size_t i = 0; i < n; ++i) {
      const Pt& a = c[i];
      const Pt& b = c[(i + 1) % n];
      int64_t ax = fixed(a.x), ay = fixed(a.y), bx = fixed(b.x), by = fixed(b.y);
      if (ay == by) continue;
      if (ay < by) edges.push_back({ax, ay, bx, by, 1});
      else edges.push_back({bx, by, ax, ay, -1});
      ymin = std::min({ymin, ay, by});
      ymax = std::max({ymax, ay, by});
    }
  }
  if (edges.empty()) return;
  // Rows whose centre lies in [ymin, ymax).
  int64_t r0 = std::max<int64_t>(0, ceil_div(ymin - kHalf, kOne));
  int64_t r1 = std::min<int64_t>(dst.h, ceil_div(ymax - kHalf, kOne));
  const bool grad = p.gradient();
  const Linear S(local.a, local.b, local.e), T(local.c, local.d, local.f);
  struct Cross {
    int64_t x;
    int dir;
  };
  std::vector<Cross> xs;
  for (int64_t py = r0; py < r1; ++py) {
    int64_t yc = (py << kFrac) + kHalf;
    xs.clear();
    for (const Edge& e : edges)
      if (e.y0 <= yc && yc < e.y1)
        xs.push_back({e.x0 + int64_t(__int128(yc - e.y0) * (e.x1 - e.x0) / (e.y1 - e.y0)), e.dir});
    std::sort(xs.begin(), xs.end(),
              [](const Cross& a, const Cross& b) { return a.x < b.x || (a.x == b.x && a.dir < b.dir); });
    uint32_t* row = &dst.px[size_t(py) * size_t(dst.w)];
    int wind = 0;
    for (size_t i = 0; i + 1 < xs.size(); ++i) {
      wind += xs[i].dir;
      if (wind == 0) continue;
      int64_t a = std::max<int64_t>(0, ceil_div(xs[i].x - kHalf, kOne));
      int64_t b = std::min<int64_t>(dst.w, ceil_div(xs[i + 1].x - kHalf, kOne));
      if (a >= b) continue;
      if (!grad) {
        if (p.alpha >= 255) std::fill(row + a, row + b, (p.c[0] & 0xFFFFFF) | 0xFF000000u);
        else
          for (int64_t px = a; px < b; ++px) blend(row[px], p.c[0], p.alpha);
        continue;
      }
      int64_t s = S.at(a, py), t = T.at(a, py);
      if (T.dx != 0) {
        for (int64_t px = a; px < b; ++px, s += S.dx, t += T.dx) blend(row[px], mix_colour(p.c, s, t), p.alpha);
        continue;
      }
      // t is fixed along the row: mix the left and right edge once (the same sums, regrouped).
      t = std::clamp<int64_t>(t, 0, kOne);
      int64_t left[3], span[3];
      for (int k = 0; k < 3; ++k) {
        int sh = 8 * k;
        int64_t tl = (p.c[0] >> sh) & 255, tr = (p.c[1] >> sh) & 255, br = (p.c[2] >> sh) & 255,
                bl = (p.c[3] >> sh) & 255;
        left[k] = tl * kOne + (bl - tl) * t;
        span[k] = tr * kOne + (br - tr) * t - left[k];
      }
      for (int64_t px = a; px < b; ++px, s += S.dx) {
        int64_t sc = std::clamp<int64_t>(s, 0, kOne);
        uint32_t colour = 0;
        for (int k = 0; k < 3; ++k)
          colour |= uint32_t((left[k] * kOne + span[k] * sc + (kOne * kOne) / 2) >> (2 * kFrac)) << (8 * k);
        blend(row[px], colour, p.alpha);
      }
    }
  }
}

}  // namespace eng::raster
