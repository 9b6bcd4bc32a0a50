#include "app/window_scale.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>
#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define ZORBO_X86 1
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

// Pixels are compared a block at a time: a block that changed is drawn whole.
constexpr int kBlock = 16;
bool block_changed(const uint32_t* a, const uint32_t* b, int n) {
  if (n == kBlock) {
    uint64_t diff = 0;
    for (int i = 0; i < kBlock / 2; ++i) {
      uint64_t x, y;
      std::memcpy(&x, a + 2 * i, 8);
      std::memcpy(&y, b + 2 * i, 8);
      diff |= x ^ y;
    }
    return diff != 0;
  }
  return std::memcmp(a, b, size_t(n) * 4) != 0;
}

// The window rows that show one picture row, each from the viewport's left edge.
struct Rows {
  uint32_t* const* at;
  int n;
};

// The common case of a window twice the picture's width: picture pixels now[0..n) doubled
// into every row of `to`. With `was` (what the window shows of that picture row) only the
// blocks that differ from it are drawn, and `was` takes them.
using DoubleRow = void (*)(const uint32_t* now, uint32_t* was, int n, Rows to, bool swap);

// From picture column `from` on: the faster ways leave the last, narrower block to it.
void double_from(const uint32_t* now, uint32_t* was, int n, Rows to, bool swap, int from) {
  for (int c = from; c < n; c += kBlock) {
    const int m = std::min(kBlock, n - c);
    if (was) {
      if (!block_changed(now + c, was + c, m)) continue;
      std::memcpy(was + c, now + c, size_t(m) * 4);
    }
    uint32_t* out = to.at[0] + 2 * c;
    for (int x = 0; x < m; ++x) out[2 * x] = out[2 * x + 1] = swap ? swap_rb(now[c + x]) : now[c + x];
    for (int r = 1; r < to.n; ++r) std::memcpy(to.at[r] + 2 * c, out, size_t(m) * 8);
  }
}
void double_plain(const uint32_t* now, uint32_t* was, int n, Rows to, bool swap) {
  double_from(now, was, n, to, swap, 0);
}

#if ZORBO_X86
inline __m128i swap_rb(__m128i p) {
  const __m128i green_alpha = _mm_set1_epi32(static_cast<int>(0xFF00FF00u)), low = _mm_set1_epi32(0xFF);
  return _mm_or_si128(_mm_and_si128(p, green_alpha), _mm_or_si128(_mm_slli_epi32(_mm_and_si128(p, low), 16),
                                                                  _mm_and_si128(_mm_srli_epi32(p, 16), low)));
}

void double_sse2(const uint32_t* now, uint32_t* was, int n, Rows to, bool swap) {
  int c = 0;
  for (; c + kBlock <= n; c += kBlock) {
    __m128i p[4];
    for (int i = 0; i < 4; ++i) p[i] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(now + c + 4 * i));
    if (was) {
      __m128i diff = _mm_setzero_si128();
      for (int i = 0; i < 4; ++i)
        diff =
            _mm_or_si128(diff, _mm_xor_si128(p[i], _mm_loadu_si128(reinterpret_cast<const __m128i*>(was + c + 4 * i))));
      if (_mm_movemask_epi8(_mm_cmpeq_epi32(diff, _mm_setzero_si128())) == 0xFFFF) continue;
      for (int i = 0; i < 4; ++i) _mm_storeu_si128(reinterpret_cast<__m128i*>(was + c + 4 * i), p[i]);
    }
    for (int i = 0; i < 4; ++i) {
      const __m128i q = swap ? swap_rb(p[i]) : p[i];
      const __m128i lo = _mm_unpacklo_epi32(q, q), hi = _mm_unpackhi_epi32(q, q);
      for (int r = 0; r < to.n; ++r) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to.at[r] + 2 * c + 8 * i), lo);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to.at[r] + 2 * c + 8 * i + 4), hi);
      }
    }
  }
  double_from(now, was, n, to, swap, c);
}

__attribute__((target("avx2"))) void double_avx2(const uint32_t* now, uint32_t* was, int n, Rows to, bool swap) {
  const __m256i green_alpha = _mm256_set1_epi32(static_cast<int>(0xFF00FF00u)), low = _mm256_set1_epi32(0xFF);
  const __m256i first = _mm256_setr_epi32(0, 0, 1, 1, 2, 2, 3, 3), second = _mm256_setr_epi32(4, 4, 5, 5, 6, 6, 7, 7);
  int c = 0;
  for (; c + kBlock <= n; c += kBlock) {
    __m256i p[2];
    for (int i = 0; i < 2; ++i) p[i] = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(now + c + 8 * i));
    if (was) {
      const __m256i diff =
          _mm256_or_si256(_mm256_xor_si256(p[0], _mm256_loadu_si256(reinterpret_cast<const __m256i*>(was + c))),
                          _mm256_xor_si256(p[1], _mm256_loadu_si256(reinterpret_cast<const __m256i*>(was + c + 8))));
      if (_mm256_testz_si256(diff, diff)) continue;
      for (int i = 0; i < 2; ++i) _mm256_storeu_si256(reinterpret_cast<__m256i*>(was + c + 8 * i), p[i]);
    }
    for (int i = 0; i < 2; ++i) {
      __m256i q = p[i];
      if (swap)
        q = _mm256_or_si256(_mm256_and_si256(q, green_alpha),
                            _mm256_or_si256(_mm256_slli_epi32(_mm256_and_si256(q, low), 16),
                                            _mm256_and_si256(_mm256_srli_epi32(q, 16), low)));
      const __m256i lo = _mm256_permutevar8x32_epi32(q, first), hi = _mm256_permutevar8x32_epi32(q, second);
      for (int r = 0; r < to.n; ++r) {
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(to.at[r] + 2 * c + 16 * i), lo);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(to.at[r] + 2 * c + 16 * i + 8), hi);
      }
    }
  }
  double_from(now, was, n, to, swap, c);
}
#endif

DoubleRow doubler(ScalePath path) {
#if ZORBO_X86
  if (path == ScalePath::avx2) return double_avx2;
  if (path == ScalePath::sse2) return double_sse2;
#endif
  (void)path;
  return double_plain;
}

// Each window pixel takes the picture pixel under its centre.
int source(int d, int picture, int view) { return int((int64_t(2 * d + 1) * picture) / (int64_t(2) * view)); }

// How one picture lands in one target: the picture column of each window column and, for
// a span of picture columns, the window columns that show it.
struct Layout {
  Viewport v;
  bool doubled = false;  // each picture column is two window columns
  std::vector<int> column, first;

  Layout(const eng::Image& pic, const PixelTarget& t) : v(fit_viewport(t.w, t.h, pic.w, pic.h)) {
    doubled = v.w == 2 * pic.w;
    if (doubled) return;
    column.resize(size_t(v.w));
    first.assign(size_t(pic.w) + 1, v.w);
    for (int x = v.w - 1; x >= 0; --x) {
      column[size_t(x)] = source(x, pic.w, v.w);
      first[size_t(column[size_t(x)])] = x;
    }
    // Columns no window column shows start where the next shown one does.
    for (int c = pic.w - 1; c >= 0; --c) first[size_t(c)] = std::min(first[size_t(c)], first[size_t(c) + 1]);
  }
  bool empty(const eng::Image& pic) const { return pic.w <= 0 || pic.h <= 0 || v.w <= 0 || v.h <= 0; }
};

// Picture columns c0..c1 of one picture row into the window rows, at any scale.
void draw_columns(const uint32_t* now, int c0, int c1, const Layout& l, Rows to, bool swap) {
  const int x0 = l.first[size_t(c0)], x1 = l.first[size_t(c1)];
  if (x1 <= x0) return;
  uint32_t* out = to.at[0];
  const int* col = l.column.data();
  if (swap) {
    for (int x = x0; x < x1; ++x) out[x] = swap_rb(now[col[x]]);
  } else {
    for (int x = x0; x < x1; ++x) out[x] = now[col[x]];
  }
  for (int r = 1; r < to.n; ++r) std::memcpy(to.at[r] + x0, out + x0, size_t(x1 - x0) * 4);
}

// One picture row into the window rows y..y+rows; with `was` (what the window shows of that
// row) only the blocks that differ from it, which `was` then takes.
void draw_row(const uint32_t* now, uint32_t* was, int w, const Layout& l, const PixelTarget& t, int y, int rows,
              DoubleRow dbl, std::vector<uint32_t*>& at) {
  at.resize(size_t(rows));
  for (int k = 0; k < rows; ++k) at[size_t(k)] = row_at(t, y + k) + l.v.x;
  const Rows to{at.data(), rows};
  if (l.doubled) {
    dbl(now, was, w, to, t.swap_rb);
  } else if (!was) {
    draw_columns(now, 0, w, l, to, t.swap_rb);
  } else {
    for (int c = 0; c < w;) {
      int end = c;
      while (end < w && block_changed(now + end, was + end, std::min(kBlock, w - end))) end = std::min(end + kBlock, w);
      if (end == c) {
        c = std::min(c + kBlock, w);
        continue;
      }
      draw_columns(now, c, end, l, to, t.swap_rb);
      std::memcpy(was + c, now + c, size_t(end - c) * 4);
      c = end;
    }
  }
}

// The window rows that show each picture row, in order: f(picture row, first window row, rows).
template <class F>
void for_each_row(const eng::Image& pic, const Layout& l, F&& f) {
  for (int y = l.v.y; y < l.v.y + l.v.h;) {
    const int sy = source(y - l.v.y, pic.h, l.v.h);
    int rows = 1;
    while (y + rows < l.v.y + l.v.h && source(y + rows - l.v.y, pic.h, l.v.h) == sy) ++rows;
    f(sy, y, rows);
    y += rows;
  }
}

void draw_whole(const eng::Image& pic, const PixelTarget& t, const Layout& l, DoubleRow dbl) {
  if (l.empty(pic)) {
    for (int y = 0; y < t.h; ++y) fill_black(row_at(t, y), 0, t.w);
    return;
  }
  for (int y = 0; y < t.h; ++y) {
    uint32_t* r = row_at(t, y);
    if (y < l.v.y || y >= l.v.y + l.v.h) {
      fill_black(r, 0, t.w);
    } else {
      fill_black(r, 0, l.v.x);
      fill_black(r, l.v.x + l.v.w, t.w);
    }
  }
  std::vector<uint32_t*> at;
  for_each_row(pic, l, [&](int sy, int y, int rows) {
    draw_row(&pic.px[size_t(sy) * size_t(pic.w)], nullptr, pic.w, l, t, y, rows, dbl, at);
  });
}

}  // namespace

bool scale_path_available(ScalePath path) {
  switch (path) {
    case ScalePath::plain: return true;
#if ZORBO_X86
    case ScalePath::sse2: return __builtin_cpu_supports("sse2");
    case ScalePath::avx2: return __builtin_cpu_supports("avx2");
#endif
    default: return false;
  }
}

ScalePath fastest_scale_path() {
  static const ScalePath best = scale_path_available(ScalePath::avx2)   ? ScalePath::avx2
                                : scale_path_available(ScalePath::sse2) ? ScalePath::sse2
                                                                        : ScalePath::plain;
  return best;
}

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

void scale_into(const eng::Image& pic, const PixelTarget& t, ScalePath path) {
  if (!t.pixels || t.w <= 0 || t.h <= 0) return;
  draw_whole(pic, t, Layout(pic, t), doubler(path));
}

void WindowScaler::scale(const eng::Image& pic, const PixelTarget& t, bool fresh) {
  if (!t.pixels || t.w <= 0 || t.h <= 0) return;
  const Layout l(pic, t);
  const DoubleRow dbl = doubler(path_);
  const bool same_target = t.pixels == target_.pixels && t.pitch == target_.pitch && t.w == target_.w &&
                           t.h == target_.h && t.swap_rb == target_.swap_rb;
  if (fresh || !same_target || last_.w != pic.w || last_.h != pic.h || l.empty(pic)) {
    draw_whole(pic, t, l, dbl);
    target_ = t;
    last_ = pic;
    return;
  }
  std::vector<uint32_t*> at;
  for_each_row(pic, l, [&](int sy, int y, int rows) {
    const size_t row = size_t(sy) * size_t(pic.w);
    draw_row(&pic.px[row], &last_.px[row], pic.w, l, t, y, rows, dbl, at);
  });
}

}  // namespace app
