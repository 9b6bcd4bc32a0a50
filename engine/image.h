#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

// Colours are 24-bit numbers with red in the low byte (0xBBGGRR). A pixel adds alpha in the
// high byte, so its bytes in memory are R, G, B, A.
inline uint32_t rgba(uint32_t colour, uint8_t alpha) { return (colour & 0xFFFFFF) | (uint32_t(alpha) << 24); }
inline uint8_t red(uint32_t c) { return c & 0xFF; }
inline uint8_t green(uint32_t c) { return (c >> 8) & 0xFF; }
inline uint8_t blue(uint32_t c) { return (c >> 16) & 0xFF; }
inline uint8_t alpha_of(uint32_t p) { return p >> 24; }
inline uint32_t make_colour(int r, int g, int b) {
  return uint32_t(r & 255) | (uint32_t(g & 255) << 8) | (uint32_t(b & 255) << 16);
}

struct Image {
  int w = 0, h = 0;
  std::vector<uint32_t> px;  // row-major RGBA
  Image() = default;
  Image(int w_, int h_, uint32_t fill = 0) : w(w_), h(h_), px(size_t(w_) * size_t(h_), fill) {}
  uint32_t at(int x, int y) const { return px[size_t(y) * size_t(w) + size_t(x)]; }
  uint32_t& at(int x, int y) { return px[size_t(y) * size_t(w) + size_t(x)]; }
  bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h; }
};

}  // namespace eng
