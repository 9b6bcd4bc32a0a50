#include "engine/gfx_raster.h"

#include <algorithm>
#include <cmath>
#include <optional>

#if (defined(__x86_64__) || defined(__i386__)) && defined(__SSE2__)
#include <immintrin.h>
#define ZORBO_X86 1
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
  return round_to_int64(v * double(kOne));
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

// floor((n0 + k * d) / s) for k = 0, 1, 2 ..., one addition per step: the quotient and the
// remainder (in [0, |s|)) are carried along instead of dividing again.
class FloorStep {
 public:
  FloorStep() = default;
  FloorStep(int64_t n0, int64_t d, int64_t s) {
    if (s < 0) {
      n0 = -n0;
      d = -d;
      s = -s;
    }
    s_ = s;
    q_ = floor_div(n0, s);
    r_ = n0 - q_ * s;
    qd_ = floor_div(d, s);
    rd_ = d - qd_ * s;
  }
  int64_t q() const { return q_; }
  // Without a branch: the carry comes about as often as not, so a guess at it would miss.
  [[gnu::always_inline]] void next() {
    q_ += qd_;
    r_ += rd_;
    const bool carry = r_ >= s_;
    r_ -= carry ? s_ : 0;
    q_ += carry;
  }

 private:
  int64_t s_ = 1, q_ = 0, r_ = 0, qd_ = 0, rd_ = 0;
};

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
int64_t fixed_tex(double v) { return round_to_int64(std::clamp(v, -kLimit, kLimit) * kTexOne); }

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
// A shaded texel (its colour and its final opacity in the alpha byte) over a pixel.
inline void over(uint32_t& d, uint32_t texel) {
  int sa = alpha_of(texel);
  if (sa == 255) d = texel;
  else if (sa != 0) blend(d, texel, sa);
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

// clip_span for one row after another, the row's base growing by `dbase` each time: the
// same bounds, kept as running quotients. `step` is not 0.
class SpanStep {
 public:
  SpanStep(int64_t base, int64_t dbase, int64_t step, int64_t limit) {
    if (step > 0) {
      lo_ = FloorStep(base, dbase, step);  // lo = -floor(base / step)
      hi_ = FloorStep(limit - 1 - base, -dbase, step);
    } else {
      lo_ = FloorStep(base - (limit - 1), dbase, step);
      hi_ = FloorStep(-base, -dbase, step);
    }
  }
  void clip(int64_t& lo, int64_t& hi) const {
    lo = std::max(lo, -lo_.q());
    hi = std::min(hi, hi_.q());
  }
  [[gnu::always_inline]] void next() {
    lo_.next();
    hi_.next();
  }

 private:
  FloorStep lo_, hi_;
};

// Where the texels of a blit come from: the origin of the source part and the row pitch.
struct Texels {
  const uint32_t* px;
  size_t pitch;
  int64_t readable;  // texels from the part's left edge to the end of its picture's row
};

// How a texel becomes a shaded texel: as it is (a white, fully opaque paint, or texels shaded
// in advance), tinted (colour and alpha multiplied in), faded (a white tint: it leaves every
// channel as it is, so only the alpha is multiplied), or a silhouette (the paint's colour,
// texel alpha times the paint's alpha).
enum class Shading { as_is, tint, fade, silhouette };
struct Shade {
  uint32_t colour;
  int alpha;
};
inline bool white(const Shade& s) { return (s.colour & 0xFFFFFF) == 0xFFFFFF; }

template <Shading S>
inline uint32_t shade(uint32_t t, const Shade& s) {
  if constexpr (S == Shading::as_is) return t;
  const uint32_t a = uint32_t(mul255(alpha_of(t), s.alpha)) << 24;
  if constexpr (S == Shading::silhouette) return (s.colour & 0xFFFFFF) | a;
  if constexpr (S == Shading::fade) return (t & 0xFFFFFF) | a;
  return modulate(t, s.colour) | a;
}

// A row of one colour: a source part whose texels are all the same opaque one (a block
// scaled over the screen for a fade) gives every covered pixel the same colour and alpha;
// fill() draws its spans of one colour here too.
struct SolidJob {
  uint32_t rgb;
  int sa;
};

// The kernels in use; set once at start-up (tests may choose another).
RowPath chosen_row_path = fastest_row_path();

// Each kernel below draws whole groups of pixels from `px` on and returns where it stopped;
// u and v follow px. What the AVX2 kernels leave (up to seven pixels) goes to the SSE2 ones,
// and the last few are drawn one at a time.

#ifdef __SSE2__
// round(x / 255) in each 16-bit lane, x in 0..65025: the same value as div255, whose
// (t + (t >> 8)) >> 8 with t = x + 128 is floor(t * 257 / 65536).
inline __m128i div255_16(__m128i x) {
  return _mm_mulhi_epu16(_mm_add_epi16(x, _mm_set1_epi16(128)), _mm_set1_epi16(257));
}
// red, green, blue and the paint's alpha, twice, for shade4.
inline __m128i paint16(const Shade& s) {
  return _mm_setr_epi16(red(s.colour), green(s.colour), blue(s.colour), int16_t(s.alpha), red(s.colour),
                        green(s.colour), blue(s.colour), int16_t(s.alpha));
}
// shade() of four texels; `mul16` is paint16(s).
template <Shading S>
inline __m128i shade4(__m128i t, __m128i mul16, const Shade& s) {
  const __m128i zero = _mm_setzero_si128();
  if constexpr (S == Shading::as_is) {
    return t;
  } else if constexpr (S == Shading::silhouette || S == Shading::fade) {
    __m128i a = div255_16(_mm_mullo_epi16(_mm_srli_epi32(t, 24), _mm_set1_epi32(s.alpha)));
    const __m128i rgb =
        S == Shading::fade ? _mm_and_si128(t, _mm_set1_epi32(0xFFFFFF)) : _mm_set1_epi32(int(s.colour & 0xFFFFFF));
    return _mm_or_si128(_mm_slli_epi32(a, 24), rgb);
  } else {
    __m128i lo = div255_16(_mm_mullo_epi16(_mm_unpacklo_epi8(t, zero), mul16));
    __m128i hi = div255_16(_mm_mullo_epi16(_mm_unpackhi_epi8(t, zero), mul16));
    return _mm_packus_epi16(lo, hi);
  }
}
// Four shaded texels over four opaque pixels: each channel div255(d * (255 - sa) + s * sa).
inline __m128i over4_opaque(__m128i dst, __m128i tex) {
  const __m128i zero = _mm_setzero_si128();
  auto half = [&](__m128i t, __m128i d) {
    __m128i sa = _mm_shufflehi_epi16(_mm_shufflelo_epi16(t, 0xFF), 0xFF);
    __m128i keep = _mm_sub_epi16(_mm_set1_epi16(255), sa);
    return div255_16(_mm_add_epi16(_mm_mullo_epi16(d, keep), _mm_mullo_epi16(t, sa)));
  };
  __m128i lo = half(_mm_unpacklo_epi8(tex, zero), _mm_unpacklo_epi8(dst, zero));
  __m128i hi = half(_mm_unpackhi_epi8(tex, zero), _mm_unpackhi_epi8(dst, zero));
  return _mm_or_si128(_mm_packus_epi16(lo, hi), _mm_set1_epi32(int(0xFF000000u)));
}
inline bool opaque4(__m128i p) {
  return _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_srli_epi32(p, 24), _mm_set1_epi32(255))) == 0xFFFF;
}
// Four texels, shaded, over the pixels at d.
template <Shading S>
inline void put4(uint32_t* d, __m128i t, __m128i mul16, const Shade& s) {
  __m128i tex = shade4<S>(t, mul16, s);
  if (opaque4(tex)) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d), tex);
    return;
  }
  __m128i dst = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d));
  if (!opaque4(dst)) {
    // A translucent destination (a render surface): the exact straight-alpha rule.
    alignas(16) uint32_t st[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(st), tex);
    for (int k = 0; k < 4; ++k) over(d[k], st[k]);
    return;
  }
  _mm_storeu_si128(reinterpret_cast<__m128i*>(d), over4_opaque(dst, tex));
}
template <bool FlatV, Shading S>
int64_t over_row4(uint32_t* row, const Texels& src, int64_t& u, int64_t& v, int64_t du, int64_t dv, int64_t px,
                  int64_t b, const Shade& s) {
  const uint32_t* srow = FlatV ? src.px + size_t(v >> kTexFrac) * src.pitch : nullptr;
  int64_t tu = u, tv = v;
  auto texel = [&]() {
    uint32_t t = FlatV ? srow[tu >> kTexFrac] : src.px[size_t(tv >> kTexFrac) * src.pitch + size_t(tu >> kTexFrac)];
    tu += du;
    if constexpr (!FlatV) tv += dv;
    return t;
  };
  const __m128i mul16 = paint16(s);
  for (; px + 3 <= b; px += 4) {
    uint32_t t0 = texel(), t1 = texel(), t2 = texel(), t3 = texel();
    if (((t0 | t1 | t2 | t3) >> 24) == 0) continue;  // nothing to draw here
    put4<S>(row + px, _mm_setr_epi32(int(t0), int(t1), int(t2), int(t3)), mul16, s);
  }
  u = tu;
  v = tv;
  return px;
}
// Texels read one a pixel, in order.
template <Shading S>
int64_t over_run4(uint32_t* d, const uint32_t* t, int64_t n, const Shade& s) {
  const __m128i mul16 = paint16(s);
  int64_t i = 0;
  for (; i + 4 <= n; i += 4) {
    const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t + i));
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_srli_epi32(four, 24), _mm_setzero_si128())) != 0xFFFF)
      put4<S>(d + i, four, mul16, s);
  }
  return i;
}
int64_t solid_row4(uint32_t* row, int64_t px, int64_t b, const SolidJob& s) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i sa = _mm_set1_epi16(int16_t(s.sa)), keep = _mm_set1_epi16(int16_t(255 - s.sa));
  const __m128i rgb = _mm_unpacklo_epi8(_mm_set1_epi32(int(s.rgb)), zero);
  // rgb * sa plus div255's rounding, the same for every pixel.
  const __m128i part = _mm_add_epi16(_mm_mullo_epi16(rgb, sa), _mm_set1_epi16(128));
  const __m128i k257 = _mm_set1_epi16(257), alpha = _mm_set1_epi32(int(0xFF000000u));
  auto over4 = [&](uint32_t* d, __m128i dst) {
    __m128i lo = _mm_mulhi_epu16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(dst, zero), keep), part), k257);
    __m128i hi = _mm_mulhi_epu16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(dst, zero), keep), part), k257);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d), _mm_or_si128(_mm_packus_epi16(lo, hi), alpha));
  };
  // Sixteen pixels at a time while all of them are opaque, as the picture's pixels are.
  for (; px + 15 <= b; px += 16) {
    uint32_t* d = row + px;
    __m128i d0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d)),
            d1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + 4)),
            d2 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + 8)),
            d3 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + 12));
    if (!opaque4(_mm_and_si128(_mm_and_si128(d0, d1), _mm_and_si128(d2, d3)))) break;
    over4(d, d0);
    over4(d + 4, d1);
    over4(d + 8, d2);
    over4(d + 12, d3);
  }
  for (; px + 3 <= b; px += 4) {
    uint32_t* d = row + px;
    __m128i dst = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d));
    if (!opaque4(dst)) {
      for (int k = 0; k < 4; ++k) blend(d[k], s.rgb, s.sa);
      continue;
    }
    over4(d, dst);
  }
  return px;
}
#endif

#if ZORBO_X86
// The same kernels eight pixels at a time, for processors with AVX2.
#pragma GCC push_options
#pragma GCC target("avx2")
inline __m256i div255_16x(__m256i x) {
  return _mm256_mulhi_epu16(_mm256_add_epi16(x, _mm256_set1_epi16(128)), _mm256_set1_epi16(257));
}
template <Shading S>
inline __m256i shade8(__m256i t, __m256i mul16, const Shade& s) {
  const __m256i zero = _mm256_setzero_si256();
  if constexpr (S == Shading::as_is) {
    return t;
  } else if constexpr (S == Shading::silhouette || S == Shading::fade) {
    __m256i a = div255_16x(_mm256_mullo_epi16(_mm256_srli_epi32(t, 24), _mm256_set1_epi32(s.alpha)));
    const __m256i rgb = S == Shading::fade ? _mm256_and_si256(t, _mm256_set1_epi32(0xFFFFFF))
                                           : _mm256_set1_epi32(int(s.colour & 0xFFFFFF));
    return _mm256_or_si256(_mm256_slli_epi32(a, 24), rgb);
  } else {
    __m256i lo = div255_16x(_mm256_mullo_epi16(_mm256_unpacklo_epi8(t, zero), mul16));
    __m256i hi = div255_16x(_mm256_mullo_epi16(_mm256_unpackhi_epi8(t, zero), mul16));
    return _mm256_packus_epi16(lo, hi);
  }
}
[[gnu::always_inline]] inline __m256i over8_half(__m256i t, __m256i d) {
  __m256i sa = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(t, 0xFF), 0xFF);
  __m256i keep = _mm256_sub_epi16(_mm256_set1_epi16(255), sa);
  return div255_16x(_mm256_add_epi16(_mm256_mullo_epi16(d, keep), _mm256_mullo_epi16(t, sa)));
}
[[gnu::always_inline]] inline __m256i over8_opaque(__m256i dst, __m256i tex) {
  const __m256i zero = _mm256_setzero_si256();
  __m256i lo = over8_half(_mm256_unpacklo_epi8(tex, zero), _mm256_unpacklo_epi8(dst, zero));
  __m256i hi = over8_half(_mm256_unpackhi_epi8(tex, zero), _mm256_unpackhi_epi8(dst, zero));
  return _mm256_or_si256(_mm256_packus_epi16(lo, hi), _mm256_set1_epi32(int(0xFF000000u)));
}
inline bool opaque8(__m256i p) {
  const __m256i alpha = _mm256_set1_epi32(int(0xFF000000u));
  return _mm256_movemask_epi8(_mm256_cmpeq_epi32(_mm256_and_si256(p, alpha), alpha)) == -1;
}
template <Shading S>
[[gnu::always_inline]] inline void put8(uint32_t* d, __m256i t, __m256i mul16, const Shade& s) {
  if (_mm256_testz_si256(t, _mm256_set1_epi32(int(0xFF000000u)))) return;  // nothing to draw here
  __m256i tex = shade8<S>(t, mul16, s);
  if (opaque8(tex)) {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(d), tex);
    return;
  }
  __m256i dst = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d));
  if (!opaque8(dst)) {
    alignas(32) uint32_t st[8];
    _mm256_store_si256(reinterpret_cast<__m256i*>(st), tex);
    for (int k = 0; k < 8; ++k) over(d[k], st[k]);
    return;
  }
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(d), over8_opaque(dst, tex));
}
// put8 for sixteen texels, each test made once for both halves: over opaque pixels a clear
// texel may be blended too, as it leaves its pixel as it was.
template <Shading S>
[[gnu::always_inline]] inline void put16(uint32_t* d, __m256i t0, __m256i t1, __m256i mul16, const Shade& s) {
  if (_mm256_testz_si256(_mm256_or_si256(t0, t1), _mm256_set1_epi32(int(0xFF000000u)))) return;
  const __m256i tex0 = shade8<S>(t0, mul16, s), tex1 = shade8<S>(t1, mul16, s);
  auto* d0 = reinterpret_cast<__m256i*>(d);
  auto* d1 = reinterpret_cast<__m256i*>(d + 8);
  if (opaque8(_mm256_and_si256(tex0, tex1))) {
    _mm256_storeu_si256(d0, tex0);
    _mm256_storeu_si256(d1, tex1);
    return;
  }
  const __m256i dst0 = _mm256_loadu_si256(d0), dst1 = _mm256_loadu_si256(d1);
  if (!opaque8(_mm256_and_si256(dst0, dst1))) {
    put8<S>(d, t0, mul16, s);
    put8<S>(d + 8, t1, mul16, s);
    return;
  }
  _mm256_storeu_si256(d0, over8_opaque(dst0, tex0));
  _mm256_storeu_si256(d1, over8_opaque(dst1, tex1));
}
// The whole texels of eight coordinates in 32.32 fixed point, pixels 0, 2, 4, 6 in `even`
// and 1, 3, 5, 7 in `odd`, in pixel order: exactly the scalar c >> 32 of each.
inline __m256i whole8(__m256i even, __m256i odd) { return _mm256_blend_epi32(_mm256_srli_epi64(even, 32), odd, 0xAA); }
// A coordinate at eight pixels in a row, stepping eight pixels at a time.
struct Coord8 {
  __m256i even, odd, step;
  Coord8(int64_t c, int64_t d)
      : even(_mm256_setr_epi64x(c, c + 2 * d, c + 4 * d, c + 6 * d)),
        odd(_mm256_add_epi64(even, _mm256_set1_epi64x(d))),
        step(_mm256_set1_epi64x(8 * d)) {}
  __m256i whole_next() {
    __m256i w = whole8(even, odd);
    even = _mm256_add_epi64(even, step);
    odd = _mm256_add_epi64(odd, step);
    return w;
  }
};
// The first n lanes set.
inline __m256i lanes8(int64_t n) {
  return _mm256_cmpgt_epi32(_mm256_set1_epi32(int(n)), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
}
// The texels of a flat row of n pixels, eight pixels at a time. A row that reads at most eight
// texels (a narrow part drawn wide) keeps them in a register; one that steps at most a texel a
// pixel reads the eight texels a group of pixels starts at (kept inside the row's texels); a
// row that skips texels gathers them. Each pixel then picks its own texel.
class FlatTexels8 {
 public:
  FlatTexels8(const uint32_t* srow, int64_t u, int64_t du, int64_t n) : srow_(srow), cu_(u, du), u_(u), du_(du) {
    int64_t lo = u >> kTexFrac, hi = (u + (n - 1) * du) >> kTexFrac;
    if (lo > hi) std::swap(lo, hi);
    if (hi - lo < 8) {
      how_ = few;
      first_ = lo;
      texels_ = _mm256_maskload_epi32(reinterpret_cast<const int*>(srow + lo), lanes8(hi - lo + 1));
    } else if (du <= (int64_t(1) << kTexFrac) && du >= -(int64_t(1) << kTexFrac)) {
      how_ = window;
      last_ = hi - 7;
    }
  }
  __m256i next() {
    const __m256i idx = cu_.whole_next();
    if (how_ == few) return _mm256_permutevar8x32_epi32(texels_, _mm256_sub_epi32(idx, _mm256_set1_epi32(int(first_))));
    if (how_ == gather) return _mm256_i32gather_epi32(reinterpret_cast<const int*>(srow_), idx, 4);
    // The group's lowest texel: its first pixel's, or its last's in a mirrored row.
    const int64_t w = std::min((du_ >= 0 ? u_ : u_ + 7 * du_) >> kTexFrac, last_);
    u_ += 8 * du_;
    const __m256i at = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(srow_ + w));
    return _mm256_permutevar8x32_epi32(at, _mm256_sub_epi32(idx, _mm256_set1_epi32(int(w))));
  }

 private:
  enum { few, window, gather } how_ = gather;
  const uint32_t* srow_;
  Coord8 cu_;
  int64_t u_, du_, first_ = 0, last_ = 0;
  __m256i texels_ = _mm256_setzero_si256();
};
// A step of at most a seventh of a texel a pixel: eight pixels span at most two texels.
inline bool magnified7(int64_t d) { return d <= (int64_t(1) << kTexFrac) / 7 && d >= -(int64_t(1) << kTexFrac) / 7; }
// At most a fifteenth: sixteen pixels span at most two texels.
inline bool magnified15(int64_t d) { return d <= (int64_t(1) << kTexFrac) / 15 && d >= -(int64_t(1) << kTexFrac) / 15; }
// Groups of G pixels (8, or 16 for a row magnified at least 15 times) of a turned row that
// touch at most two columns and two rows of texels: the four are read once, and each pixel
// picks its own by whether it has crossed into the next column and row. With the group's
// least coordinate c (at its first pixel, or its last), pixel k lies at c + o_k, o_k being
// k * |d| or (G - 1 - k) * |d|, below 2^32; it has crossed when o_k > 2^32 - 1 - frac(c).
template <Shading S, int G>
int64_t magnified_row8(uint32_t* row, const Texels& src, int64_t& u_at, int64_t& v_at, int64_t du, int64_t dv,
                       int64_t px, int64_t b, const Shade& s) {
  const int64_t a = px;
  int64_t u = u_at, v = v_at;  // kept in registers, not through the references
  const __m256i mul16 = _mm256_broadcastsi128_si256(paint16(s));
  const int64_t cmax = std::max(u, u + (b - a) * du) >> kTexFrac, rmax = std::max(v, v + (b - a) * dv) >> kTexFrac;
  // The unsigned comparison, as a signed one: both sides biased by 2^31.
  const __m256i bias = _mm256_set1_epi32(int(0x80000000u));
  auto offsets = [&](int64_t d, int first) {
    const __m256i k = _mm256_add_epi32(_mm256_set1_epi32(first), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
    const __m256i i = d < 0 ? _mm256_sub_epi32(_mm256_set1_epi32(G - 1), k) : k;
    return _mm256_xor_si256(_mm256_mullo_epi32(i, _mm256_set1_epi32(int(uint32_t(d < 0 ? -d : d)))), bias);
  };
  const __m256i ou0 = offsets(du, 0), ov0 = offsets(dv, 0), ou1 = offsets(du, 8), ov1 = offsets(dv, 8);
  // The texels t00, t10 (a column on), t01 (a row on) and t11 in lanes 0, 7, 6 and 5: a pixel's
  // crossings (-1 each, a row's twice) add up to its texel's lane.
  const __m256i spread = _mm256_setr_epi32(0, 0, 0, 0, 0, 3, 2, 1);
  // The group's least coordinates, from its first pixel's.
  const int64_t lo_u = du < 0 ? (G - 1) * du : 0, lo_v = dv < 0 ? (G - 1) * dv : 0;
  for (; px + G - 1 <= b; px += G, u += G * du, v += G * dv) {
    const int64_t lu = u + lo_u, lv = v + lo_v;
    const int64_t c0 = lu >> kTexFrac, r0 = lv >> kTexFrac;
    const uint32_t* p0 = src.px + size_t(r0) * src.pitch + size_t(c0);
    const uint32_t* p1 = r0 < rmax ? p0 + src.pitch : p0;
    const size_t dc = c0 < cmax ? 1 : 0;
    const __m128i four = _mm_setr_epi32(int(p0[0]), int(p0[dc]), int(p1[0]), int(p1[dc]));
    if (_mm_testz_si128(four, _mm_set1_epi32(int(0xFF000000u)))) continue;
    const __m256i quad = _mm256_permutevar8x32_epi32(_mm256_castsi128_si256(four), spread);
    const __m256i fu = _mm256_set1_epi32(int(uint32_t(lu) ^ 0x7FFFFFFFu)),
                  fv = _mm256_set1_epi32(int(uint32_t(lv) ^ 0x7FFFFFFFu));
    auto pick = [&](__m256i ou, __m256i ov) {
      const __m256i cu = _mm256_cmpgt_epi32(ou, fu), cv = _mm256_cmpgt_epi32(ov, fv);
      return _mm256_permutevar8x32_epi32(quad, _mm256_add_epi32(cu, _mm256_add_epi32(cv, cv)));
    };
    if constexpr (G == 16) put16<S>(row + px, pick(ou0, ov0), pick(ou1, ov1), mul16, s);
    else put8<S>(row + px, pick(ou0, ov0), mul16, s);
  }
  u_at = u;
  v_at = v;
  return px;
}
template <bool FlatV, Shading S>
int64_t over_row8(uint32_t* row, const Texels& src, int64_t& u, int64_t& v, int64_t du, int64_t dv, int64_t px,
                  int64_t b, const Shade& s) {
  const int64_t a = px;
  const __m256i mul16 = _mm256_broadcastsi128_si256(paint16(s));
  if constexpr (FlatV) {
    FlatTexels8 texels(src.px + size_t(v >> kTexFrac) * src.pitch, u, du, b - a + 1);
    for (; px + 7 <= b; px += 8) put8<S>(row + px, texels.next(), mul16, s);
  } else if (magnified7(du) && magnified7(dv)) {
    if (magnified15(du) && magnified15(dv)) px = magnified_row8<S, 16>(row, src, u, v, du, dv, px, b, s);
    return magnified_row8<S, 8>(row, src, u, v, du, dv, px, b, s);
  } else {
    Coord8 cu(u, du), cv(v, dv);
    const __m256i pitch = _mm256_set1_epi32(int(src.pitch));
    for (; px + 7 <= b; px += 8) {
      const __m256i idx = _mm256_add_epi32(_mm256_mullo_epi32(cv.whole_next(), pitch), cu.whole_next());
      put8<S>(row + px, _mm256_i32gather_epi32(reinterpret_cast<const int*>(src.px), idx, 4), mul16, s);
    }
    v += (px - a) * dv;
  }
  u += (px - a) * du;
  return px;
}
// A flat row of opaque texels, copied.
int64_t copy_row8(uint32_t* row, const uint32_t* srow, int64_t& u, int64_t du, int64_t px, int64_t b) {
  const int64_t a = px;
  FlatTexels8 texels(srow, u, du, b - a + 1);
  for (; px + 7 <= b; px += 8) _mm256_storeu_si256(reinterpret_cast<__m256i*>(row + px), texels.next());
  u += (px - a) * du;
  return px;
}
template <Shading S>
int64_t over_run8(uint32_t* d, const uint32_t* t, int64_t n, const Shade& s) {
  const __m256i mul16 = _mm256_broadcastsi128_si256(paint16(s));
  int64_t i = 0;
  for (; i + 8 <= n; i += 8) put8<S>(d + i, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(t + i)), mul16, s);
  return i;
}
template <Shading S>
void shade_row8(const uint32_t* in, uint32_t* out, int& x, int n, const Shade& s) {
  const __m256i mul16 = _mm256_broadcastsi128_si256(paint16(s));
  for (; x + 8 <= n; x += 8)
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + x),
                        shade8<S>(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + x)), mul16, s));
}
int64_t solid_row8(uint32_t* row, int64_t px, int64_t b, const SolidJob& s) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i keep = _mm256_set1_epi16(int16_t(255 - s.sa));
  const __m256i rgb = _mm256_unpacklo_epi8(_mm256_set1_epi32(int(s.rgb)), zero);
  // rgb * sa plus div255's rounding, the same for every pixel.
  const __m256i part =
      _mm256_add_epi16(_mm256_mullo_epi16(rgb, _mm256_set1_epi16(int16_t(s.sa))), _mm256_set1_epi16(128));
  const __m256i k257 = _mm256_set1_epi16(257), alpha = _mm256_set1_epi32(int(0xFF000000u));
  // Over opaque pixels an alpha of 255 in the colour's alpha lane comes out 255 by itself:
  // 255 * (255 - sa) + 255 * sa + 128 is 65153, and div255 of it is 255.
  const __m256i part_opaque =
      _mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(_mm256_set1_epi32(int(s.rgb | 0xFF000000u)), zero),
                                          _mm256_set1_epi16(int16_t(s.sa))),
                       _mm256_set1_epi16(128));
  auto over8 = [&](uint32_t* d, __m256i dst) {
    __m256i lo = _mm256_mulhi_epu16(
        _mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(dst, zero), keep), part_opaque), k257);
    __m256i hi = _mm256_mulhi_epu16(
        _mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(dst, zero), keep), part_opaque), k257);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(d), _mm256_packus_epi16(lo, hi));
  };
  // Sixteen pixels at a time while all of them are opaque, as the picture's pixels are.
  for (; px + 15 <= b; px += 16) {
    uint32_t* d = row + px;
    const __m256i d0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d)),
                  d1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + 8));
    if (!opaque8(_mm256_and_si256(d0, d1))) break;
    over8(d, d0);
    over8(d + 8, d1);
  }
  for (; px + 7 <= b; px += 8) {
    uint32_t* d = row + px;
    __m256i dst = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d));
    if (!opaque8(dst)) {
      for (int k = 0; k < 8; ++k) blend(d[k], s.rgb, s.sa);
      continue;
    }
    __m256i lo =
        _mm256_mulhi_epu16(_mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(dst, zero), keep), part), k257);
    __m256i hi =
        _mm256_mulhi_epu16(_mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(dst, zero), keep), part), k257);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(d), _mm256_or_si256(_mm256_packus_epi16(lo, hi), alpha));
  }
  return px;
}
// 32-byte stores take half the time of the compiler's 16-byte ones. Rows shorter than that
// and the last few pixels of a row are stored again from the row's end: the same value, so
// the overlap changes nothing.
void fill_row8(uint32_t* px, size_t n, uint32_t v) {
  if (n < 8) {
    std::fill(px, px + n, v);
    return;
  }
  const __m256i all = _mm256_set1_epi32(int(v));
  size_t i = 0;
  for (; i + 16 <= n; i += 16) {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(px + i), all);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(px + i + 8), all);
  }
  if (i + 8 <= n) {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(px + i), all);
    i += 8;
  }
  if (i < n) _mm256_storeu_si256(reinterpret_cast<__m256i*>(px + n - 8), all);
}
// Rows [lo, hi] of an unturned part that all cover pixels [a, b] from the same texture
// coordinate u: each pixel reads the same texel column in every row. A part at most eight
// texels wide (a column of the arena's band drawn wide) has each pixel's pick among them worked
// out once, and each row is one load of its texels and a permute a group of pixels. False
// (nothing drawn) for wider parts and longer rows.
template <Shading S>
bool flat_block8(Image& dst, int64_t lo, int64_t hi, int64_t a, int64_t b, int64_t u, int64_t du, const TexLinear& V,
                 const Texels& src, const Shade& s) {
  constexpr int64_t kGroups = 32;
  const int64_t n = b - a + 1;
  int64_t t0 = u >> kTexFrac, t1 = (u + (n - 1) * du) >> kTexFrac;
  if (t0 > t1) std::swap(t0, t1);
  if (t1 - t0 >= 8 || n > 8 * kGroups + 7) return false;
  const int64_t groups = n / 8;
  __m256i pick[kGroups];
  Coord8 cu(u, du);
  for (int64_t g = 0; g < groups; ++g) pick[g] = _mm256_sub_epi32(cu.whole_next(), _mm256_set1_epi32(int(t0)));
  // The last few pixels read their columns one at a time.
  const int64_t tail = a + groups * 8;
  int32_t tail_col[8];
  for (int64_t px = tail; px <= b; ++px) tail_col[px - tail] = int32_t((u + (px - a) * du) >> kTexFrac);
  const __m256i valid = lanes8(t1 - t0 + 1), alpha = _mm256_set1_epi32(int(0xFF000000u));
  const __m256i mul16 = _mm256_broadcastsi128_si256(paint16(s));
  const bool whole = t0 + 8 <= src.readable;
  // Held in locals: the pixel stores below could otherwise alias them and force reloads.
  const uint32_t* const base = src.px;
  const size_t pitch = src.pitch, width = size_t(dst.w);
  uint32_t* const pixels = dst.px.data();
  int64_t v = V.at(a, lo);
  const int64_t dv = V.dy;
  for (int64_t py = lo; py <= hi; ++py, v += dv) {
    const uint32_t* srow = base + size_t(v >> kTexFrac) * pitch;
    // A masked load is slow: a whole one is taken where the picture's row holds eight texels.
    const __m256i texels = whole ? _mm256_loadu_si256(reinterpret_cast<const __m256i*>(srow + t0))
                                 : _mm256_maskload_epi32(reinterpret_cast<const int*>(srow + t0), valid);
    uint32_t* row = pixels + size_t(py) * width;
    bool copy = false;
    if constexpr (S == Shading::as_is) {
      const __m256i a8 = _mm256_and_si256(_mm256_or_si256(texels, _mm256_andnot_si256(valid, alpha)), alpha);
      copy = _mm256_movemask_epi8(_mm256_cmpeq_epi32(a8, alpha)) == -1;
    }
    if (copy) {
      for (int64_t g = 0; g < groups; ++g)
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(row + a + 8 * g), _mm256_permutevar8x32_epi32(texels, pick[g]));
      for (int64_t px = tail; px <= b; ++px) row[px] = srow[tail_col[px - tail]];
    } else {
      for (int64_t g = 0; g < groups; ++g)
        put8<S>(row + a + 8 * g, _mm256_permutevar8x32_epi32(texels, pick[g]), mul16, s);
      for (int64_t px = tail; px <= b; ++px) over(row[px], shade<S>(srow[tail_col[px - tail]], s));
    }
  }
  return true;
}
#pragma GCC pop_options
#endif

// flat_block8 where this processor has it; a tint in white is a fade, as in over_row.
template <Shading S>
bool flat_block(Image& dst, int64_t lo, int64_t hi, int64_t a, int64_t b, int64_t u, int64_t du, const TexLinear& V,
                const Texels& src, const Shade& s) {
  if constexpr (S == Shading::tint)
    if (white(s)) return flat_block<Shading::fade>(dst, lo, hi, a, b, u, du, V, src, s);
#if ZORBO_X86
  if (chosen_row_path == RowPath::avx2) return flat_block8<S>(dst, lo, hi, a, b, u, du, V, src, s);
#endif
  (void)dst, (void)lo, (void)hi, (void)a, (void)b, (void)u, (void)du, (void)V, (void)src, (void)s;
  return false;
}

// One row of a blit over pixels [a, b], every one of them inside the source part; u, v are
// the texture coordinates at pixel a. FlatV: the row reads one source row (no rotation).
template <bool FlatV, Shading S>
void over_row(uint32_t* row, const Texels& src, int64_t u, int64_t v, int64_t du, int64_t dv, int64_t a, int64_t b,
              const Shade& s) {
  if constexpr (S == Shading::tint)
    if (white(s)) return over_row<FlatV, Shading::fade>(row, src, u, v, du, dv, a, b, s);
  const uint32_t* srow = FlatV ? src.px + size_t(v >> kTexFrac) * src.pitch : nullptr;
  auto texel = [&]() {
    uint32_t t = FlatV ? srow[u >> kTexFrac] : src.px[size_t(v >> kTexFrac) * src.pitch + size_t(u >> kTexFrac)];
    u += du;
    if constexpr (!FlatV) v += dv;
    return t;
  };
  const RowPath path = chosen_row_path;
  if constexpr (FlatV && S == Shading::as_is) {
    // A row that reads each of its texels at least once and finds them all opaque is a copy.
    int64_t t0 = u >> kTexFrac, t1 = (u + (b - a) * du) >> kTexFrac;
    if (t0 > t1) std::swap(t0, t1);
    if (t1 - t0 <= b - a) {
      uint32_t all = 0xFFFFFFFFu;
      for (int64_t t = t0; t <= t1; ++t) all &= srow[t];
      if (all >> 24 == 255) {
        int64_t px = a;
#if ZORBO_X86
        if (path == RowPath::avx2) px = copy_row8(row, srow, u, du, px, b);
#endif
        for (; px + 3 <= b; px += 4, u += 4 * du) {
          row[px] = srow[u >> kTexFrac];
          row[px + 1] = srow[(u + du) >> kTexFrac];
          row[px + 2] = srow[(u + 2 * du) >> kTexFrac];
          row[px + 3] = srow[(u + 3 * du) >> kTexFrac];
        }
        for (; px <= b; ++px, u += du) row[px] = srow[u >> kTexFrac];
        return;
      }
    }
  }
  int64_t px = a;
#if ZORBO_X86
  if (path == RowPath::avx2) px = over_row8<FlatV, S>(row, src, u, v, du, dv, px, b, s);
#endif
#ifdef __SSE2__
  if (path != RowPath::plain) px = over_row4<FlatV, S>(row, src, u, v, du, dv, px, b, s);
#endif
  (void)path;
  for (; px <= b; ++px) over(row[px], shade<S>(texel(), s));
}

// Pixels d[0, n) over which texels t[0, n) are drawn, one a pixel.
template <Shading S>
void over_run(uint32_t* d, const uint32_t* t, int64_t n, const Shade& s) {
  if constexpr (S == Shading::tint)
    if (white(s)) return over_run<Shading::fade>(d, t, n, s);
  int64_t i = 0;
#if ZORBO_X86
  if (chosen_row_path == RowPath::avx2) i = over_run8<S>(d, t, n, s);
#endif
#ifdef __SSE2__
  if (chosen_row_path != RowPath::plain) i += over_run4<S>(d + i, t + i, n - i, s);
#endif
  for (; i < n; ++i) over(d[i], shade<S>(t[i], s));
}

// A row with a gradient paint: the colour follows the texture coordinates.
struct GradientJob {
  const Texels* src;
  int sw, sh;
  const Paint* p;
};
template <bool Sil>
void gradient_row(uint32_t* row, const GradientJob& j, int64_t u, int64_t v, int64_t du, int64_t dv, int64_t a,
                  int64_t b) {
  for (int64_t px = a; px <= b; ++px, u += du, v += dv) {
    uint32_t texel = j.src->px[size_t(v >> kTexFrac) * j.src->pitch + size_t(u >> kTexFrac)];
    int ta = alpha_of(texel);
    if (!ta) continue;
    uint32_t colour = mix_colour(j.p->c, (u >> (kTexFrac - kFrac)) / j.sw, (v >> (kTexFrac - kFrac)) / j.sh);
    blend(row[px], Sil ? colour : modulate(texel, colour), mul255(ta, j.p->alpha));
  }
}

// Pixels [a, b] of a row of one colour.
void solid_row(uint32_t* row, int64_t a, int64_t b, const SolidJob& s) {
  if (s.sa >= 255) {
    fill_pixels(row + a, size_t(b - a + 1), (s.rgb & 0xFFFFFF) | 0xFF000000u);
    return;
  }
  if (s.sa <= 0) return;
  int64_t px = a;
#if ZORBO_X86
  if (chosen_row_path == RowPath::avx2) px = solid_row8(row, px, b, s);
#endif
#ifdef __SSE2__
  if (chosen_row_path != RowPath::plain) px = solid_row4(row, px, b, s);
#endif
  for (; px <= b; ++px) blend(row[px], s.rgb, s.sa);
}

// The one texel of a small source part that holds a single colour; false otherwise.
bool single_texel(const Image& src, int sx, int sy, int sw, int sh, uint32_t& texel, const SameRuns* same) {
  if (sw * sh > SameRuns::kMaxArea) return false;
  if (same) return same->single(src, sx, sy, sw, sh, texel);
  texel = src.px[size_t(sy) * size_t(src.w) + size_t(sx)];
  for (int y = sy; y < sy + sh; ++y)
    for (int x = sx; x < sx + sw; ++x)
      if (src.px[size_t(y) * size_t(src.w) + size_t(x)] != texel) return false;
  return true;
}

// The source part with the paint applied to every texel, for a part that is drawn larger
// than it is: each texel is shaded once instead of once per pixel.
template <Shading S>
void shade_part(const Image& src, int sx, int sy, int sw, int sh, const Shade& s, uint32_t* out) {
  if constexpr (S == Shading::tint)
    if (white(s)) return shade_part<Shading::fade>(src, sx, sy, sw, sh, s, out);
  for (int y = 0; y < sh; ++y) {
    const uint32_t* in = &src.px[size_t(sy + y) * size_t(src.w) + size_t(sx)];
    uint32_t* o = out + size_t(y) * size_t(sw);
    int x = 0;
#if ZORBO_X86
    if (chosen_row_path == RowPath::avx2) shade_row8<S>(in, o, x, sw, s);
#endif
#ifdef __SSE2__
    if (chosen_row_path != RowPath::plain) {
      const __m128i mul16 = paint16(s);
      for (; x + 4 <= sw; x += 4)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(o + x),
                         shade4<S>(_mm_loadu_si128(reinterpret_cast<const __m128i*>(in + x)), mul16, s));
    }
#endif
    for (; x < sw; ++x) o[x] = shade<S>(in[x], s);
  }
}

// The rows of a blit, each with its exact span of pixels and its texture coordinates at the
// span's first pixel.
struct Rows {
  int py0, py1;
  int64_t px0, px1;
  const TexLinear& U;
  const TexLinear& V;
  int64_t uw, vh;
  const Affine& inv;
  int sw, sh;
};

// A conservative span of each row inside the quad, in floating point with a pixel of margin:
// for texture steps of a tiny fraction of a texel per pixel the fixed-point coordinates can
// drift from the real ones by more than that margin, and there the margin is part of the
// picture.
inline void narrow(double base, double step, double limit, double& lo, double& hi) {
  if (step == 0) {
    if (base < -1 || base > limit + 1) hi = lo - 1;
    return;
  }
  double a = (0 - base) / step, b = (limit - base) / step;
  if (a > b) std::swap(a, b);
  lo = std::max(lo, std::floor(a) - 1);
  hi = std::min(hi, std::ceil(b) + 1);
}

// Calls row(py, a, b, u, v) for every row with pixels; rows [lo, hi] that all cover pixels
// [a, b] are first offered as one call same_span(lo, hi, a, b), which returns whether it drew
// them.
template <class RowFn, class SpanFn>
void each_row(const Rows& r, RowFn&& row, SpanFn&& same_span) {
  const Affine& inv = r.inv;
  // Steps of a texel over more than 1024 pixels keep the floating-point span: only there can
  // it cut pixels the exact test keeps (fixed-point error below 2e-6 texels per row).
  auto tiny = [](double k) { return k != 0 && std::fabs(k) < 1.0 / 1024; };
  const bool exact_only =
      !tiny(inv.a) && !tiny(inv.c) && std::fabs(inv.e) < kLimit / 2 && std::fabs(inv.f) < kLimit / 2;
  if (exact_only) {
    // A coordinate that does not change along a row keeps or drops whole rows; one that does
    // not change from row to row gives every row the same span. Only the others are stepped.
    int64_t a = r.px0, b = r.px1, lo = r.py0, hi = r.py1;
    auto fixed_part = [&](const TexLinear& L, int64_t limit) {
      if (L.dx == 0) clip_span(L.at0, L.dy, limit, lo, hi);
      else if (L.dy == 0) clip_span(L.at0, L.dx, limit, a, b);
      else return true;
      return false;
    };
    const bool step_u = fixed_part(r.U, r.uw), step_v = fixed_part(r.V, r.vh);
    if (b < a || hi < lo) return;
    if (!step_u && !step_v) {
      if (!same_span(lo, hi, a, b))
        for (int64_t py = lo; py <= hi; ++py) row(int(py), a, b, r.U.at(a, py), r.V.at(a, py));
      return;
    }
    auto stepper = [&](const TexLinear& L, int64_t limit, bool steps) {
      return steps ? SpanStep(L.at(0, lo), L.dy, L.dx, limit) : SpanStep(0, 0, 1, 1);
    };
    SpanStep su = stepper(r.U, r.uw, step_u), sv = stepper(r.V, r.vh, step_v);
    for (int64_t py = lo; py <= hi; ++py) {
      int64_t pa = a, pb = b;
      if (step_u) {
        su.clip(pa, pb);
        su.next();
      }
      if (step_v) {
        sv.clip(pa, pb);
        sv.next();
      }
      if (pb >= pa) row(int(py), pa, pb, r.U.at(pa, py), r.V.at(pa, py));
    }
    return;
  }
  for (int py = r.py0; py <= r.py1; ++py) {
    double lo = double(r.px0), hi = double(r.px1);
    double cy = py + 0.5;
    narrow(inv.b * cy + inv.e + inv.a * 0.5, inv.a, r.sw, lo, hi);
    narrow(inv.d * cy + inv.f + inv.c * 0.5, inv.c, r.sh, lo, hi);
    if (hi < lo) continue;
    int64_t a = int64_t(lo), b = int64_t(hi);
    clip_span(r.U.at(0, py), r.U.dx, r.uw, a, b);
    clip_span(r.V.at(0, py), r.V.dx, r.vh, a, b);
    if (b < a) continue;
    row(py, a, b, r.U.at(a, py), r.V.at(a, py));
  }
}

template <class RowFn>
void each_row(const Rows& r, RowFn&& row) {
  each_row(r, row, [](int64_t, int64_t, int64_t, int64_t) { return false; });
}

template <bool FlatV, Shading S>
void over_rows(Image& dst, const Rows& r, const Texels& t, const Shade& s) {
  auto row = [&](int py, int64_t a, int64_t b, int64_t u, int64_t v) {
    over_row<FlatV, S>(&dst.px[size_t(py) * size_t(dst.w)], t, u, v, r.U.dx, r.V.dx, a, b, s);
  };
  each_row(r, row, [&](int64_t lo, int64_t hi, int64_t a, int64_t b) {
    // An unturned part whose texel columns do not move from row to row.
    if constexpr (FlatV) return r.U.dy == 0 && flat_block<S>(dst, lo, hi, a, b, r.U.at(a, 0), r.U.dx, r.V, t, s);
    return false;
  });
}
template <Shading S>
void over_rows(Image& dst, const Rows& r, const Texels& t, const Shade& s) {
  if (r.V.dx == 0) over_rows<true, S>(dst, r, t, s);
  else over_rows<false, S>(dst, r, t, s);
}

}  // namespace

Affine Affine::rotate(double deg) {
  // Most sprites are not turned: what the sine and cosine of 0 give, without them.
  if (deg == 0) return {1, 0, -0.0, 1, 0, 0};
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

bool row_path_available(RowPath path) {
  switch (path) {
    case RowPath::plain: return true;
#if ZORBO_X86
    case RowPath::sse2: return true;
    case RowPath::avx2: __builtin_cpu_init(); return __builtin_cpu_supports("avx2");
#endif
    default: return false;
  }
}
RowPath fastest_row_path() {
  return row_path_available(RowPath::avx2)   ? RowPath::avx2
         : row_path_available(RowPath::sse2) ? RowPath::sse2
                                             : RowPath::plain;
}
RowPath row_path() { return chosen_row_path; }
void fill_pixels(uint32_t* px, size_t n, uint32_t v) {
#if ZORBO_X86
  if (chosen_row_path == RowPath::avx2) return fill_row8(px, n, v);
#endif
  std::fill(px, px + n, v);
}
void use_row_path(RowPath path) {
  if (row_path_available(path)) chosen_row_path = path;
}

namespace {
// Where a blit's quad falls: the inverse transform and the box of target pixels; false when
// nothing can be drawn.
struct Frame {
  Affine inv;
  int px0, px1, py0, py1;
};
bool frame_of(const Affine& m, int sw, int sh, int dw, int dh, Frame& f) {
  for (double k : {m.a, m.b, m.c, m.d, m.e, m.f})
    if (!std::isfinite(k)) return false;
  if (!m.invert(f.inv)) return false;
  // Bounding box of the quad in target pixels.
  double xs[4] = {m.x(0, 0), m.x(sw, 0), m.x(sw, sh), m.x(0, sh)};
  double ys[4] = {m.y(0, 0), m.y(sw, 0), m.y(sw, sh), m.y(0, sh)};
  double x0 = *std::min_element(xs, xs + 4), x1 = *std::max_element(xs, xs + 4);
  double y0 = *std::min_element(ys, ys + 4), y1 = *std::max_element(ys, ys + 4);
  if (!(x1 > 0 && y1 > 0 && x0 < dw && y0 < dh)) return false;
  f.px0 = int(std::max(0.0, std::floor(x0)));
  f.px1 = int(std::min(dw - 1.0, std::ceil(x1)));
  f.py0 = int(std::max(0.0, std::floor(y0)));
  f.py1 = int(std::min(dh - 1.0, std::ceil(y1)));
  for (double k : {f.inv.a, f.inv.b, f.inv.c, f.inv.d})
    if (std::fabs(k) > kMaxTexStep) return false;
  return true;
}
}  // namespace

SameRuns::SameRuns(const Image& im) : w_(im.w), run_(im.px.size()) {
  for (int y = 0; y < im.h; ++y) {
    const uint32_t* row = &im.px[size_t(y) * size_t(im.w)];
    uint16_t* run = &run_[size_t(y) * size_t(im.w)];
    // Longer runs than a part of one colour can have need not be told apart.
    int n = 0;
    for (int x = im.w - 1; x >= 0; --x) {
      n = x + 1 < im.w && row[x + 1] == row[x] ? std::min(n + 1, kMaxArea + 1) : 1;
      run[x] = uint16_t(n);
    }
  }
}

bool SameRuns::single(const Image& im, int sx, int sy, int sw, int sh, uint32_t& texel) const {
  texel = im.px[size_t(sy) * size_t(w_) + size_t(sx)];
  for (int y = sy; y < sy + sh; ++y) {
    const size_t i = size_t(y) * size_t(w_) + size_t(sx);
    if (im.px[i] != texel || run_[i] < sw) return false;
  }
  return true;
}

void shade_picture(const Image& src, const Paint& p, Image& out) {
  out.w = src.w;
  out.h = src.h;
  out.px.resize(size_t(src.w) * size_t(src.h));
  const Shade shade{p.c[0], p.alpha};
  if (p.mode == Paint::silhouette) shade_part<Shading::silhouette>(src, 0, 0, src.w, src.h, shade, out.px.data());
  else shade_part<Shading::tint>(src, 0, 0, src.w, src.h, shade, out.px.data());
}

void blit(Image& dst, const Image& src_in, int sx, int sy, int sw, int sh, const Affine& m, const Paint& p,
          const SameRuns* same, const Image* shaded_in) {
  if (p.alpha <= 0 || sw <= 0 || sh <= 0 || dst.w <= 0 || dst.h <= 0) return;
  sx = std::max(sx, 0);
  sy = std::max(sy, 0);
  sw = std::min(sw, src_in.w - sx);
  sh = std::min(sh, src_in.h - sy);
  if (sw <= 0 || sh <= 0) return;
  Frame fr;
  if (!frame_of(m, sw, sh, dst.w, dst.h, fr)) return;
  const Affine& inv = fr.inv;
  const int px0 = fr.px0, px1 = fr.px1, py0 = fr.py0, py1 = fr.py1;
  // Drawing an image onto itself reads a copy.
  Image copy;
  const Image* src = &src_in;
  if (&src_in == &dst) {
    copy = src_in;
    src = &copy;
  }
  const TexLinear U(inv.a, inv.b, inv.e), V(inv.c, inv.d, inv.f);
  const Rows rows{py0, py1, px0, px1, U, V, int64_t(sw) << kTexFrac, int64_t(sh) << kTexFrac, inv, sw, sh};
  const Texels texels{&src->px[size_t(sy) * size_t(src->w) + size_t(sx)], size_t(src->w), src->w - sx};
  const bool sil = p.mode == Paint::silhouette;

  if (p.gradient()) {
    const GradientJob j{&texels, sw, sh, &p};
    each_row(rows, [&](int py, int64_t a, int64_t b, int64_t u, int64_t v) {
      uint32_t* row = &dst.px[size_t(py) * size_t(dst.w)];
      if (sil) gradient_row<true>(row, j, u, v, U.dx, V.dx, a, b);
      else gradient_row<false>(row, j, u, v, U.dx, V.dx, a, b);
    });
    return;
  }

  uint32_t texel = 0;
  if (single_texel(*src, sx, sy, sw, sh, texel, src == &src_in ? same : nullptr)) {
    if (alpha_of(texel) == 0) return;
    // A single opaque texel: every covered pixel gets the same colour; a translucent one keeps
    // the general rows, which are exact for it too.
    if (alpha_of(texel) == 255) {
      const SolidJob sj{sil ? p.c[0] : modulate(texel, p.c[0]), mul255(255, p.alpha)};
      each_row(rows, [&](int py, int64_t a, int64_t b, int64_t, int64_t) {
        solid_row(&dst.px[size_t(py) * size_t(dst.w)], a, b, sj);
      });
      return;
    }
  }

  const Shade shade{p.c[0], p.alpha};
  if (!sil && (p.c[0] & 0xFFFFFF) == 0xFFFFFF && p.alpha >= 255) {
    over_rows<Shading::as_is>(dst, rows, texels, shade);
    return;
  }
  if (shaded_in && src == &src_in && shaded_in->w == src->w && shaded_in->h == src->h) {
    over_rows<Shading::as_is>(
        dst, rows, Texels{&shaded_in->px[size_t(sy) * size_t(src->w) + size_t(sx)], size_t(src->w), src->w - sx},
        shade);
    return;
  }
  // A part drawn over more pixels than it has texels is shaded once, up front.
  const int64_t area = int64_t(px1 - px0 + 1) * int64_t(py1 - py0 + 1);
  if (int64_t(sw) * sh * 2 <= area) {
    // Parts up to this size (a column of the arena's band, a bullet) are shaded on the stack.
    constexpr size_t kOnStack = 4096;
    uint32_t local[kOnStack];
    std::vector<uint32_t> big;
    uint32_t* shaded = local;
    if (size_t(sw) * size_t(sh) > kOnStack) {
      big.resize(size_t(sw) * size_t(sh));
      shaded = big.data();
    }
    if (sil) shade_part<Shading::silhouette>(*src, sx, sy, sw, sh, shade, shaded);
    else shade_part<Shading::tint>(*src, sx, sy, sw, sh, shade, shaded);
    over_rows<Shading::as_is>(dst, rows, Texels{shaded, size_t(sw), sw}, shade);
    return;
  }
  if (sil) over_rows<Shading::silhouette>(dst, rows, texels, shade);
  else over_rows<Shading::tint>(dst, rows, texels, shade);
}

namespace {
// A placed run's texels are followed by clear ones up to a whole group of eight, so the rows
// are drawn in whole groups: a clear texel leaves its pixel as it is in every paint.
constexpr int64_t kPlacedGroup = 8;
inline int64_t whole_groups(int64_t n) { return (n + kPlacedGroup - 1) & ~(kPlacedGroup - 1); }

// The n texels of a row read from u, v on into s; [lo, hi) are those from the first that is
// not clear to the last (lo == hi for none).
struct RowRead {
  const uint32_t* px;
  size_t pitch;
  int64_t du, dv;
};
void read_row(const RowRead& r, int64_t u, int64_t v, int64_t n, uint32_t* s, int64_t& lo, int64_t& hi) {
  lo = n;
  hi = 0;
  for (int64_t i = 0; i < n; ++i, u += r.du, v += r.dv) {
    const uint32_t t = r.px[size_t(v >> kTexFrac) * r.pitch + size_t(u >> kTexFrac)];
    s[i] = t;
    // Without branches: where the clear texels end is as hard to guess as where they begin.
    const bool on = alpha_of(t) != 0;
    lo = std::min(lo, on ? i : n);
    hi = on ? i + 1 : hi;
  }
  if (hi == 0) lo = 0;
}
#if ZORBO_X86
#pragma GCC push_options
#pragma GCC target("avx2")
// The same, eight texels gathered at a time; s has room for whole groups.
void read_row8(const RowRead& r, int64_t u, int64_t v, int64_t n, uint32_t* s, int64_t& lo, int64_t& hi) {
  Coord8 cu(u, r.du), cv(v, r.dv);
  const __m256i pitch = _mm256_set1_epi32(int(r.pitch));
  lo = hi = 0;
  bool found = false;
  for (int64_t i = 0; i < n; i += 8) {
    const __m256i idx = _mm256_add_epi32(_mm256_mullo_epi32(cv.whole_next(), pitch), cu.whole_next());
    // Pixels past the row are not read: their coordinates may lie outside the part.
    const __m256i t =
        _mm256_mask_i32gather_epi32(_mm256_setzero_si256(), reinterpret_cast<const int*>(r.px), idx, lanes8(n - i), 4);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(s + i), t);
    const __m256i clear = _mm256_cmpeq_epi32(_mm256_srli_epi32(t, 24), _mm256_setzero_si256());
    const unsigned on = ~unsigned(_mm256_movemask_ps(_mm256_castsi256_ps(clear))) & 0xFFu;
    if (!on) continue;
    if (!found) lo = i + __builtin_ctz(on);
    found = true;
    hi = i + 32 - __builtin_clz(on);
  }
}
#pragma GCC pop_options
#endif
}  // namespace

bool place(Placed& out, const Image& src, int sx, int sy, int sw, int sh, const Affine& m, int w, int h,
           const SameRuns* same) {
  out.runs.clear();  // keeps its store, which may come from a placement let go, as the texels do
  out.w = w;
  out.h = h;
  if (sw <= 0 || sh <= 0 || w <= 0 || h <= 0) return false;
  sx = std::max(sx, 0);
  sy = std::max(sy, 0);
  sw = std::min(sw, src.w - sx);
  sh = std::min(sh, src.h - sy);
  if (sw <= 0 || sh <= 0) return false;
  uint32_t one = 0;
  if (single_texel(src, sx, sy, sw, sh, one, same)) return false;
  Frame fr;
  if (!frame_of(m, sw, sh, w, h, fr)) return true;  // placed, covering nothing
  const TexLinear U(fr.inv.a, fr.inv.b, fr.inv.e), V(fr.inv.c, fr.inv.d, fr.inv.f);
  const Rows rows{fr.py0, fr.py1, fr.px0, fr.px1, U, V, int64_t(sw) << kTexFrac, int64_t(sh) << kTexFrac,
                  fr.inv, sw,     sh};
  const RowRead read{&src.px[size_t(sy) * size_t(src.w) + size_t(sx)], size_t(src.w), U.dx, V.dx};
  // Room for every pixel of the box in whole groups, so the rows are walked once and the store
  // never grows on the way. What the runs do not hold is never read: a store that is large
  // enough already is not cleared again.
  const size_t box_rows = size_t(fr.py1 - fr.py0 + 1), room = size_t(whole_groups(fr.px1 - fr.px0 + 1)) * box_rows;
  if (out.texels.size() < room) out.texels.resize(room);
  out.runs.reserve(box_rows);
  uint32_t* const store = out.texels.data();
  size_t k = 0;
#if ZORBO_X86
  const bool eight = chosen_row_path == RowPath::avx2;
#endif
  each_row(rows, [&](int py, int64_t a, int64_t b, int64_t u, int64_t v) {
    uint32_t* const s = store + k;
    const int64_t n = b - a + 1;
    int64_t lo, hi;
#if ZORBO_X86
    if (eight) read_row8(read, u, v, n, s, lo, hi);
    else
#endif
      read_row(read, u, v, n, s, lo, hi);
    // Clear texels draw nothing in any paint: a row's clear ends are left out, and the few
    // between its texels are drawn with them, one run a row.
    if (lo == hi) return;
    if (lo > 0) std::copy(s + lo, s + hi, s);
    const int64_t len = hi - lo, whole = whole_groups(len);
    std::fill(s + len, s + whole, 0u);
    out.runs.push_back({py, int(a + lo), int(a + hi - 1), k});
    k += size_t(whole);
  });
  return true;
}

namespace {
// Where a placed run draws; `whole`: its last group of pixels lies inside the picture, so the
// run may be drawn in whole groups.
struct RunAt {
  uint32_t* d;
  const uint32_t* t;
  int64_t n;
  bool whole;
};
inline RunAt run_at(Image& dst, const Placed& pl, const Placed::Run& r) {
  const size_t at = size_t(r.y) * size_t(dst.w) + size_t(r.a);
  const int64_t n = r.b - r.a + 1;
  return {dst.px.data() + at, pl.texels.data() + r.first, n, at + size_t(whole_groups(n)) <= dst.px.size()};
}
#ifdef __SSE2__
template <Shading S>
void draw_runs4(Image& dst, const Placed& pl, const Shade& shade) {
  const Shade s = shade;  // not reread after every store
  const __m128i mul16 = paint16(s);
  for (const Placed::Run& r : pl.runs) {
    const RunAt run = run_at(dst, pl, r);
    if (!run.whole) over_run<S>(run.d, run.t, run.n, s);  // the picture's last pixels, exactly
    else
      for (int64_t i = 0; i < run.n; i += 4) {
        const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(run.t + i));
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_srli_epi32(four, 24), _mm_setzero_si128())) != 0xFFFF)
          put4<S>(run.d + i, four, mul16, s);
      }
  }
}
#endif
#if ZORBO_X86
#pragma GCC push_options
#pragma GCC target("avx2")
template <Shading S>
void draw_runs8(Image& dst, const Placed& pl, const Shade& shade) {
  const Shade s = shade;
  const __m256i mul16 = _mm256_broadcastsi128_si256(paint16(s));
  for (const Placed::Run& r : pl.runs) {
    const RunAt run = run_at(dst, pl, r);
    if (!run.whole) over_run<S>(run.d, run.t, run.n, s);
    else
      for (int64_t i = 0; i < run.n; i += 8)
        put8<S>(run.d + i, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(run.t + i)), mul16, s);
  }
}
#pragma GCC pop_options
#endif
template <Shading S>
void draw_runs(Image& dst, const Placed& pl, const Shade& s) {
  if constexpr (S == Shading::tint)
    if (white(s)) return draw_runs<Shading::fade>(dst, pl, s);
#if ZORBO_X86
  if (chosen_row_path == RowPath::avx2) return draw_runs8<S>(dst, pl, s);
#endif
#ifdef __SSE2__
  if (chosen_row_path == RowPath::sse2) return draw_runs4<S>(dst, pl, s);
#endif
  for (const Placed::Run& r : pl.runs)
    over_run<S>(&dst.px[size_t(r.y) * size_t(dst.w) + size_t(r.a)], pl.texels.data() + r.first, r.b - r.a + 1, s);
}
}  // namespace

void draw_placed(Image& dst, const Placed& pl, const Paint& p) {
  if (p.alpha <= 0 || dst.w != pl.w || dst.h != pl.h) return;
  const Shade shade{p.c[0], p.alpha};
  if (p.mode == Paint::silhouette) draw_runs<Shading::silhouette>(dst, pl, shade);
  else if ((p.c[0] & 0xFFFFFF) == 0xFFFFFF && p.alpha >= 255) draw_runs<Shading::as_is>(dst, pl, shade);
  else draw_runs<Shading::tint>(dst, pl, shade);
}

namespace {
// An edge of a filled shape in fixed point, top to bottom. It crosses the centre line yc of
// the rows [first, last) at x0 + trunc((yc - y0) * (x1 - x0) / (y1 - y0)); that quotient
// steps from row to row.
struct Edge {
  int64_t first, last;
  int64_t x0, y0, x1, y1;
  int dir;
  int64_t x;  // the crossing in the current row
  int64_t q, r, qd, rd;
};
struct FixedPt {
  int64_t x, y;
};

// The first row whose pixel centre lies at or below y.
inline int64_t first_row_at(int64_t y) { return ceil_div(y - kHalf, kOne); }

// False for a horizontal edge, which crosses no centre line.
inline bool make_edge(const FixedPt& a, const FixedPt& b, int64_t r0, int64_t r1, Edge& e) {
  if (a.y == b.y) return false;
  e = a.y < b.y ? Edge{0, 0, a.x, a.y, b.x, b.y, 1, 0, 0, 0, 0, 0} : Edge{0, 0, b.x, b.y, a.x, a.y, -1, 0, 0, 0, 0, 0};
  e.first = std::max(r0, first_row_at(e.y0));
  e.last = std::min(r1, first_row_at(e.y1));
  return true;
}

// Ready for step_edge() to give the crossing of `row` (at or below the edge's top).
void start_edge(Edge& e, int64_t row) {
  const int64_t yc = (row << kFrac) + kHalf;
  const __int128 m = e.x1 >= e.x0 ? __int128(e.x1) - e.x0 : __int128(e.x0) - e.x1, h = e.y1 - e.y0;
  const __int128 n = __int128(yc - e.y0) * m;
  e.q = int64_t(n / h);
  e.r = int64_t(n % h);
  // An edge shorter than a row never steps (and its step could overflow).
  const __int128 step = h >= kOne ? __int128(kOne) * m : 0;
  e.qd = int64_t(step / h);
  e.rd = int64_t(step % h);
  // Taken back one row: every row steps each of its edges once, the edge's first row too.
  e.q -= e.qd;
  e.r -= e.rd;
  if (e.r < 0) {
    e.r += int64_t(h);
    --e.q;
  }
}

// An edge's crossing stepped as step_edge() steps it, without a branch on the remainder: for
// the one edge of a side that a row loop keeps in registers.
struct Walker {
  int64_t x, dx, r, dr, h, sign;
  explicit Walker(const Edge& e)
      : x(e.x1 >= e.x0 ? e.x0 + e.q : e.x0 - e.q),
        dx(e.x1 >= e.x0 ? e.qd : -e.qd),
        r(e.r),
        dr(e.rd),
        h(e.y1 - e.y0),
        sign(e.x1 >= e.x0 ? 1 : -1) {}
  void step() {
    x += dx;
    r += dr;
    const int64_t carry = -int64_t(r >= h);
    r -= h & carry;
    x += sign & carry;
  }
};

inline void step_edge(Edge& e) {
  e.q += e.qd;
  e.r += e.rd;
  if (e.r >= e.y1 - e.y0) {
    e.r -= e.y1 - e.y0;
    ++e.q;
  }
  e.x = e.x1 >= e.x0 ? e.x0 + e.q : e.x0 - e.q;
}

// Room for N items without touching the heap; more go to the heap.
template <class T, size_t N>
class Scratch {
 public:
  explicit Scratch(size_t n) {
    if (n > N) heap_.resize(n);
  }
  T* data() { return heap_.empty() ? inline_ : heap_.data(); }
  T& operator[](size_t i) { return data()[i]; }

 private:
  T inline_[N];
  std::vector<T> heap_;
};

// Paints the pixels of a row whose centres lie in [xl, xr), crossings in fixed point.
class SpanPainter {
 public:
  SpanPainter(Image& dst, const Paint& p, const Affine& local) : dst_(dst), p_(p), solid_{p.c[0], p.alpha} {
    if (p.gradient()) grad_.emplace(Gradient{Linear(local.a, local.b, local.e), Linear(local.c, local.d, local.f)});
  }
  void operator()(int64_t py, int64_t xl, int64_t xr) const {
    int64_t a = std::max<int64_t>(0, first_row_at(xl));
    int64_t b = std::min<int64_t>(dst_.w, first_row_at(xr));
    if (a >= b) return;
    uint32_t* row = &dst_.px[size_t(py) * size_t(dst_.w)];
    if (!grad_) solid_row(row, a, b - 1, solid_);
    else gradient_span(row, py, a, b);
  }

 private:
  void gradient_span(uint32_t* row, int64_t py, int64_t a, int64_t b) const {
    const Paint& p = p_;
    const Linear &S = grad_->S, &T = grad_->T;
    int64_t s = S.at(a, py), t = T.at(a, py);
    if (T.dx != 0) {
      for (int64_t px = a; px < b; ++px, s += S.dx, t += T.dx) blend(row[px], mix_colour(p.c, s, t), p.alpha);
      return;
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

  struct Gradient {
    Linear S, T;
  };
  Image& dst_;
  const Paint& p_;
  SolidJob solid_;
  std::optional<Gradient> grad_;
};

inline bool finite(const Pt& v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// One contour whose outline, in fixed point, runs down from a single top to a single bottom
// on either side (every triangle, rectangle and convex polygon): each row then lies between
// one edge of each side, which the non-zero rule would find too, so there is no edge list to
// sort and no winding to count. False, having drawn nothing, for any other contour.
bool fill_monotone(const FixedPt* v, size_t n, int h, const SpanPainter& paint) {
  auto dir = [&](size_t i) {
    int64_t a = v[i].y, b = v[i + 1 == n ? 0 : i + 1].y;
    return (a < b) - (a > b);
  };
  size_t k = 0;
  while (k < n && dir(k) == 0) ++k;
  if (k == n) return true;  // flat: no row's centre line is crossed
  // Count the turns between falling and rising edges; the top is where a falling run starts.
  int turns = 0, last = dir(k);
  size_t top = k;
  for (size_t s = 1; s <= n; ++s) {
    size_t i = (k + s) % n;
    int d = dir(i);
    if (d == 0 || d == last) continue;
    ++turns;
    if (d > 0) top = i;
    last = d;
  }
  if (turns != 2) return false;
  int64_t ymin = v[0].y, ymax = v[0].y;
  for (size_t i = 1; i < n; ++i) {
    ymin = std::min(ymin, v[i].y);
    ymax = std::max(ymax, v[i].y);
  }
  const int64_t r0 = std::max<int64_t>(0, first_row_at(ymin)), r1 = std::min<int64_t>(h, first_row_at(ymax));
  // Each side walks its edges from the top, one falling forwards, the other backwards;
  // edge i runs from point i to the next.
  struct Side {
    size_t i;
    bool forward;
    int64_t last;
    Walker w;
  };
  auto next_edge = [&](Side& s, int64_t row) {
    Edge e;
    for (size_t tries = 0; tries < n; ++tries) {
      bool made = make_edge(v[s.i], v[(s.i + 1) % n], r0, r1, e);
      s.i = s.forward ? (s.i + 1) % n : (s.i + n - 1) % n;
      if (made && e.last > row) {
        start_edge(e, row);
        s.last = e.last;
        s.w = Walker(e);
        return true;
      }
    }
    return false;
  };
  const Walker none{Edge{}};
  Side down{top, true, INT64_MIN, none}, up{(top + n - 1) % n, false, INT64_MIN, none};
  for (int64_t py = r0; py < r1;) {
    if (down.last <= py && !next_edge(down, py)) return true;
    if (up.last <= py && !next_edge(up, py)) return true;
    // Until a side turns a corner, its edge crosses every row.
    const int64_t until = std::min(down.last, up.last);
    Walker a = down.w, b = up.w;
    for (; py < until; ++py) {
      a.step();
      b.step();
      paint(py, std::min(a.x, b.x), std::max(a.x, b.x));
    }
    down.w = a;
    up.w = b;
  }
  return true;
}

// Any set of contours: the edges crossing each row, by crossing, wound with the non-zero rule.
void fill_any(Image& dst, const std::vector<Contour>& shape, const SpanPainter& paint) {
  size_t count = 0;
  for (const Contour& c : shape)
    if (c.size() >= 3) count += c.size();
  Scratch<Edge, 64> edges(count);
  size_t n_edges = 0;
  int64_t ymin = INT64_MAX, ymax = INT64_MIN;
  for (const Contour& c : shape) {
    size_t n = c.size();
    if (n < 3) continue;
    for (size_t i = 0; i < n; ++i) {
      const Pt& a = c[i];
      const Pt& b = c[(i + 1) % n];
      FixedPt fa{fixed(a.x), fixed(a.y)}, fb{fixed(b.x), fixed(b.y)};
      if (!make_edge(fa, fb, 0, 0, edges[n_edges])) continue;
      ++n_edges;
      ymin = std::min({ymin, fa.y, fb.y});
      ymax = std::max({ymax, fa.y, fb.y});
    }
  }
  if (n_edges == 0) return;
  // Rows whose centre lies in [ymin, ymax).
  int64_t r0 = std::max<int64_t>(0, first_row_at(ymin));
  int64_t r1 = std::min<int64_t>(dst.h, first_row_at(ymax));
  Edge* const all = edges.data();
  for (size_t i = 0; i < n_edges; ++i) {
    Edge& e = all[i];
    e.first = std::max(r0, first_row_at(e.y0));
    e.last = std::min(r1, first_row_at(e.y1));
  }
  // The order of edges that start in the same row does not matter: the spans between them
  // are empty until they part.
  auto by_first = [](const Edge& a, const Edge& b) { return a.first < b.first; };
  if (n_edges <= 16) {
    for (size_t i = 1; i < n_edges; ++i)
      for (size_t j = i; j > 0 && by_first(all[j], all[j - 1]); --j) std::swap(all[j], all[j - 1]);
  } else {
    std::sort(all, all + n_edges, by_first);
  }

  Scratch<Edge*, 64> active_buf(n_edges);  // the edges crossing the current row, by crossing
  Edge** const active = active_buf.data();
  size_t n_active = 0;
  size_t next_edge = 0;
  int64_t py = r0;
  while (py < r1) {
    // Edges that end above this row leave, those that start here join.
    size_t kept = 0;
    for (size_t i = 0; i < n_active; ++i)
      if (active[i]->last > py) active[kept++] = active[i];
    n_active = kept;
    for (; next_edge < n_edges && all[next_edge].first <= py; ++next_edge) {
      Edge& e = all[next_edge];
      if (e.last <= py) continue;
      start_edge(e, e.first);
      active[n_active++] = &e;
    }
    if (n_active == 0) {
      if (next_edge == n_edges) break;
      py = all[next_edge].first;
      continue;
    }
    // Until an edge joins or leaves, the same edges cross every row.
    int64_t until = next_edge < n_edges ? std::min(r1, all[next_edge].first) : r1;
    for (size_t i = 0; i < n_active; ++i) until = std::min(until, active[i]->last);
    for (; py < until; ++py) {
      for (size_t i = 0; i < n_active; ++i) step_edge(*active[i]);
      // By crossing, then direction; the order changes little from row to row, so an
      // insertion sort does little work.
      for (size_t i = 1; i < n_active; ++i) {
        Edge* c = active[i];
        size_t j = i;
        for (; j > 0 && (c->x < active[j - 1]->x || (c->x == active[j - 1]->x && c->dir < active[j - 1]->dir)); --j)
          active[j] = active[j - 1];
        active[j] = c;
      }
      int wind = 0;
      for (size_t i = 0; i + 1 < n_active; ++i) {
        wind += active[i]->dir;
        if (wind != 0) paint(py, active[i]->x, active[i + 1]->x);
      }
    }
  }
}

// One contour given by its points: the monotone path when it can, else the general one.
void fill_one(Image& dst, const Pt* pts, size_t n, const SpanPainter& paint, const std::vector<Contour>* shape) {
  Scratch<FixedPt, 512> v(n);
  for (size_t i = 0; i < n; ++i) v[i] = {fixed(pts[i].x), fixed(pts[i].y)};
  if (fill_monotone(v.data(), n, dst.h, paint)) return;
  if (shape) fill_any(dst, *shape, paint);
  else fill_any(dst, {Contour(pts, pts + n)}, paint);
}
}  // namespace

void fill(Image& dst, const std::vector<Contour>& shape, const Paint& p, const Affine& local) {
  if (p.alpha <= 0 || dst.w <= 0 || dst.h <= 0) return;
  const Contour* only = nullptr;
  size_t drawn = 0;
  for (const Contour& c : shape) {
    for (const Pt& v : c)
      if (!finite(v)) return;
    if (c.size() >= 3) {
      only = &c;
      ++drawn;
    }
  }
  const SpanPainter paint(dst, p, local);
  if (drawn == 1) fill_one(dst, only->data(), only->size(), paint, &shape);
  else if (drawn > 1) fill_any(dst, shape, paint);
}

void fill_polygon(Image& dst, const Pt* pts, size_t n, const Paint& p, const Affine& local) {
  if (p.alpha <= 0 || dst.w <= 0 || dst.h <= 0 || n < 3) return;
  for (size_t i = 0; i < n; ++i)
    if (!finite(pts[i])) return;
  fill_one(dst, pts, n, SpanPainter(dst, p, local), nullptr);
}

void fill_general(Image& dst, const std::vector<Contour>& shape, const Paint& p, const Affine& local) {
  if (p.alpha <= 0 || dst.w <= 0 || dst.h <= 0) return;
  for (const Contour& c : shape)
    for (const Pt& v : c)
      if (!finite(v)) return;
  fill_any(dst, shape, SpanPainter(dst, p, local));
}

void fill_box(Image& dst, Pt a, Pt b, const Paint& p) {
  if (p.alpha <= 0 || dst.w <= 0 || dst.h <= 0 || !finite(a) || !finite(b) || p.gradient()) return;
  int64_t ax = fixed(a.x), ay = fixed(a.y), bx = fixed(b.x), by = fixed(b.y);
  const int64_t r0 = std::max<int64_t>(0, first_row_at(std::min(ay, by)));
  const int64_t r1 = std::min<int64_t>(dst.h, first_row_at(std::max(ay, by)));
  const int64_t c0 = std::max<int64_t>(0, first_row_at(std::min(ax, bx)));
  const int64_t c1 = std::min<int64_t>(dst.w, first_row_at(std::max(ax, bx)));
  if (c0 >= c1) return;
  const SolidJob solid{p.c[0], p.alpha};
  for (int64_t py = r0; py < r1; ++py) solid_row(&dst.px[size_t(py) * size_t(dst.w)], c0, c1 - 1, solid);
}

}  // namespace eng::raster
