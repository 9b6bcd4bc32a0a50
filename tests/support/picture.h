/*
 * Decodes an image file into rows of 8-bit RGBA and answers questions about its pixels by
 * coordinate. The colour tests and region scans all read through one indexing accessor, so the
 * size and pixel buffer must be filled and agree before any query. Rectangles exclude their right
 * and bottom edges and must lie within the picture.
 */
#pragma once
// A saved frame read back for pixel checks.
#include <stb/stb_image.h>

#include <cstddef>
#include <string>
#include <vector>

namespace testsupport {

struct Picture {
  int w = 0, h = 0;
  std::vector<unsigned char> rgba;

  bool load(const std::string& path) {
    int n = 0;
    // The final 4 forces four channels whatever the file holds; n only receives the file's own
    // count.
    unsigned char* d = stbi_load(path.c_str(), &w, &h, &n, 4);
    if (!d) return false;
    rgba.assign(d, d + size_t(w) * size_t(h) * 4);
    stbi_image_free(d);
    return true;
  }
  // With w = 640, channel 2 of (2, 1) is byte (640 + 2) * 4 + 2 = 2570.
  int c(int x, int y, int k) const { return rgba[(size_t(y) * size_t(w) + size_t(x)) * 4 + size_t(k)]; }
  int r(int x, int y) const { return c(x, y, 0); }
  int g(int x, int y) const { return c(x, y, 1); }
  int b(int x, int y) const { return c(x, y, 2); }
  int sum(int x, int y) const { return r(x, y) + g(x, y) + b(x, y); }
  bool white(int x, int y) const { return r(x, y) == 255 && g(x, y) == 255 && b(x, y) == 255; }
  bool black(int x, int y) const { return sum(x, y) == 0; }
  bool lit(int x, int y) const { return sum(x, y) > 0; }
  // Pixels in [x0, x1) x [y0, y1) for which f(x, y) holds.
  template <class F>
  int count(int x0, int y0, int x1, int y1, F f) const {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += f(x, y) ? 1 : 0;
    return n;
  }
  int lit(int x0, int y0, int x1, int y1) const {
    return count(x0, y0, x1, y1, [&](int x, int y) { return lit(x, y); });
  }
  // Alpha is left out of the comparison, and the region has to fit inside both pictures.
  bool same_region(const Picture& o, int x0, int y0, int x1, int y1) const {
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x)
        for (int k = 0; k < 3; ++k)
          if (c(x, y, k) != o.c(x, y, k)) return false;
    return true;
  }
  // Pixels that differ from the other picture within a rectangle.
  int changed(const Picture& o, int x0, int y0, int x1, int y1) const {
    return count(x0, y0, x1, y1, [&](int x, int y) { return sum(x, y) != o.sum(x, y); });
  }
};

}  // namespace testsupport
