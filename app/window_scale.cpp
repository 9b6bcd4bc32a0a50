#include "app/window_scale.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace app {
namespace {

inline uint32_t swap_rb(uint32_t p) { return (p & 0xFF00FF00u) | ((p & 0xFFu) << 16) | ((p >> 16) & 0xFFu); }

uint32_t* row_at(const PixelTarget& t, int y) {
  return reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(t.pixels) + size_t(y) * size_t(t.pitch));
}

void fill_black(uint32_t* row, int from, int to) {
  if (to > from) std::memset(row + from, 0, size_t(to - from) * 4);
}

#if defined(__SSE2__)
inline __m128i swap_rb(__m128i p) {
  const __m128i green_alpha = _mm_set1_epi32(static_cast<int>(0xFF00FF00u)), low = _mm_set1_epi32(0xFF);
  return _mm_or_si128(_mm_and_si128(p, green_alpha), _mm_or_si128(_mm_slli_epi32(_mm_and_si128(p, low), 16),
                                                                  _mm_and_si128(_mm_srli_epi32(p, 16), low)));
}
#endif

// One picture row doubled into one window row, or two (`to2` not null): the common case of a
// window twice the picture's size.
void double_row(const uint32_t* from, int n, uint32_t* to, uint32_t* to2, bool swap) {
  int x = 0;
#if defined(__SSE2__)
  for (; x + 4 <= n; x += 4) {
    __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + x));
    if (swap) p = swap_rb(p);
    const __m128i lo = _mm_unpacklo_epi32(p, p), hi = _mm_unpackhi_epi32(p, p);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to + 2 * x), lo);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to + 2 * x + 4), hi);
    if (to2) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(to2 + 2 * x), lo);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(to2 + 2 * x + 4), hi);
    }
  }
#endif
  for (; x < n; ++x) {
    uint32_t p = swap ? swap_rb(from[x]) : from[x];
    to[2 * x] = to[2 * x + 1] = p;
    if (to2) to2[2 * x] = to2[2 * x + 1] = p;
  }
}

}  // namespace

Viewport fit_viewport(int window_w, int window_h, int picture_w, int picture_h) {
  Viewport v{0, 0, window_w, window_h};
  if (window_w <= 0 || window_h <= 0 || picture_w <= 0 || picture_h <= 0) return v;
  // Float arithmetic as SDL's logical size does it, so the bars stay where they always were.
  float want = float(picture_w) / float(picture_h), real = float(window_w) / float(window_h);
  if (std::fabs(want - real) < 0.0001f) return v;
  if (want > real) {
    v.h = static_cast<int>(std::floor(float(picture_h) * (float(window_w) / float(picture_w))));
    v.y = (window_h - v.h) / 2;
  } else {
    v.w = static_cast<int>(std::floor(float(picture_w) * (float(window_h) / float(picture_h))));
    v.x = (window_w - v.w) / 2;
  }
  return v;
}

void scale_into(const eng::Image& pic, const PixelTarget& t) {
  if (!t.pixels || t.w <= 0 || t.h <= 0) return;
  const Viewport v = fit_viewport(t.w, t.h, pic.w, pic.h);
  if (pic.w <= 0 || pic.h <= 0 || v.w <= 0 || v.h <= 0) {
    for (int y = 0; y < t.h; ++y) fill_black(row_at(t, y), 0, t.w);
    return;
  }
  // Each window pixel takes the picture pixel under its centre.
  auto source = [](int d, int picture, int view) { return int((int64_t(2 * d + 1) * picture) / (int64_t(2) * view)); };
  const bool doubled = v.w == 2 * pic.w;
  std::vector<int> column;  // the picture column of each window column
  if (!doubled) {
    column.resize(size_t(v.w));
    for (int x = 0; x < v.w; ++x) column[size_t(x)] = source(x, pic.w, v.w);
  }
  for (int y = 0; y < t.h;) {
    uint32_t* row = row_at(t, y);
    if (y < v.y || y >= v.y + v.h) {
      fill_black(row, 0, t.w);
      ++y;
      continue;
    }
    // The window rows that show the same picture row.
    const int sy = source(y - v.y, pic.h, v.h);
    int rows = 1;
    while (y + rows < v.y + v.h && source(y + rows - v.y, pic.h, v.h) == sy) ++rows;
    const uint32_t* from = &pic.px[size_t(sy) * size_t(pic.w)];
    for (int k = 0; k < rows; ++k) {
      uint32_t* r = row_at(t, y + k);
      fill_black(r, 0, v.x);
      fill_black(r, v.x + v.w, t.w);
    }
    // The first row drawn (with the second when doubling), the rest copied from it.
    uint32_t* out = row + v.x;
    int drawn = 1;
    if (doubled) {
      drawn = std::min(rows, 2);
      double_row(from, pic.w, out, drawn == 2 ? row_at(t, y + 1) + v.x : nullptr, t.swap_rb);
    } else if (t.swap_rb) {
      for (int x = 0; x < v.w; ++x) out[x] = swap_rb(from[column[size_t(x)]]);
    } else {
      for (int x = 0; x < v.w; ++x) out[x] = from[column[size_t(x)]];
    }
    for (int k = drawn; k < rows; ++k) std::memcpy(row_at(t, y + k) + v.x, out, size_t(v.w) * 4);
    y += rows;
  }
}

}  // namespace app
