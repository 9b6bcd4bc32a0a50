#pragma once
// Helpers for the drawing tests: a clean draw state per test, sprites from the project's
// sprite text, and golden pictures under tests/gfx/golden/.
//
// A golden that is missing is an error; run a test binary with ZORBO_UPDATE_GOLDENS=1 to
// (re)write the goldens it compares, then look at them before committing.
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/gfx.h"
#include "engine/runtime.h"
#include "engine/sprite.h"
#include "engine/sprite_text.h"

namespace gfxtest {

inline int sprite_from_text(const std::string& text) {
  eng::Sprite s;
  std::string err;
  EXPECT_TRUE(eng::parse_sprite_text(text, s, err)) << err;
  return eng::sprite_add(s);
}

// A 4x3 arrow pointing right, origin at its left middle: distinct colours so mirroring and
// turning show.
inline int arrow_sprite() {
  return sprite_from_text(
      "sprite test_arrow\nsize 6 5\norigin 0 2\npalette\nR ff0000\nG 00ff00\nB 0000ff\nW ffffff\nframe\n"
      "...R..\n"
      "...RR.\n"
      "GGGWWR\n"
      "BBB.R.\n"
      "...R..\n");
}

class GfxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::rt().auto_present = true;
    eng::frame_begin(0x000000, true);
    eng::set_gui_transform();
    eng::draw_set_colour(0xFFFFFF);
    eng::draw_set_alpha(1);
    eng::draw_set_halign(eng::fa_left);
    eng::draw_set_valign(eng::fa_top);
  }
  void TearDown() override {
    eng::rt().auto_present = true;
    eng::frame_begin(0x000000, true);
  }
  static uint32_t px(int x, int y) { return eng::screen().at(x, y); }
  static uint32_t opaque(uint32_t colour) { return colour | 0xFF000000u; }
  // Pixels of the picture that are not the black background.
  static int lit() {
    int n = 0;
    for (uint32_t p : eng::screen().px) n += (p & 0xFFFFFF) != 0;
    return n;
  }
};

// The bounding box of the picture's pixels that are not the black background.
struct Bounds {
  int l, t, r, b;
};
inline Bounds lit_bounds() {
  Bounds b{1 << 30, 1 << 30, -1, -1};
  const eng::Image& s = eng::screen();
  for (int y = 0; y < s.h; ++y)
    for (int x = 0; x < s.w; ++x)
      if (s.at(x, y) & 0xFFFFFF) {
        b.l = std::min(b.l, x);
        b.t = std::min(b.t, y);
        b.r = std::max(b.r, x);
        b.b = std::max(b.b, y);
      }
  return b;
}

// The top-left w x h of an image.
inline eng::Image crop(const eng::Image& src, int w, int h) {
  eng::Image out(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) out.at(x, y) = src.at(x, y);
  return out;
}

inline void expect_golden(const eng::Image& img, const std::string& name) {
  std::string path = std::string(ZORBO_SOURCE_DIR) + "/tests/gfx/golden/" + name + ".png";
  const char* update = std::getenv("ZORBO_UPDATE_GOLDENS");
  if (update && std::string(update) == "1") {
    ASSERT_TRUE(eng::save_png(img, path)) << path;
    return;
  }
  int w = 0, h = 0, n = 0;
  unsigned char* data = stbi_load(path.c_str(), &w, &h, &n, 4);
  ASSERT_NE(data, nullptr) << "missing golden " << path << " (ZORBO_UPDATE_GOLDENS=1 writes it)";
  bool same = w == img.w && h == img.h;
  for (int i = 0; same && i < w * h; ++i) {
    uint32_t p = uint32_t(data[4 * i]) | uint32_t(data[4 * i + 1]) << 8 | uint32_t(data[4 * i + 2]) << 16 |
                 uint32_t(data[4 * i + 3]) << 24;
    same = p == img.px[size_t(i)];
  }
  stbi_image_free(data);
  if (!same) {
    std::string got = name + ".actual.png";
    eng::save_png(img, got);
    ADD_FAILURE() << "picture differs from golden " << path << "; see " << got;
  }
}

}  // namespace gfxtest
