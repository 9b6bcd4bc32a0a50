// The picture scaled into a window's pixels: where it lands, black around it, every window
// pixel the picture pixel under its centre, in the window's channel order.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/window_scale.h"

namespace {

eng::Image numbered_picture() {
  eng::Image pic(640, 480);
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) pic.at(x, y) = 0x80000000u | uint32_t(y) << 12 | uint32_t(x) | 0x00400000u;
  return pic;
}

uint32_t swapped(uint32_t p) { return (p & 0xFF00FF00u) | ((p & 0xFFu) << 16) | ((p >> 16) & 0xFFu); }

}  // namespace

TEST(WindowScale, ViewportKeepsTheAspectCentred) {
  struct Case {
    int w, h;
    app::Viewport want;
  } const cases[] = {
      {640, 480, {0, 0, 640, 480}},       {1280, 960, {0, 0, 1280, 960}},
      {1920, 1080, {240, 0, 1440, 1080}}, {1280, 1024, {0, 32, 1280, 960}},
      {1366, 768, {171, 0, 1024, 768}},   {800, 1200, {0, 300, 800, 600}},
      {641, 480, {0, 0, 640, 480}},       {1, 1, {0, 0, 1, 0}},
  };
  for (const Case& c : cases) {
    app::Viewport v = app::fit_viewport(c.w, c.h, 640, 480);
    EXPECT_EQ(v.x, c.want.x) << c.w << "x" << c.h;
    EXPECT_EQ(v.y, c.want.y) << c.w << "x" << c.h;
    EXPECT_EQ(v.w, c.want.w) << c.w << "x" << c.h;
    EXPECT_EQ(v.h, c.want.h) << c.w << "x" << c.h;
  }
}

TEST(WindowScale, EveryWindowPixelIsThePicturePixelUnderItsCentre) {
  const eng::Image pic = numbered_picture();
  struct Case {
    int w, h, pad;  // pad: spare pixels at the end of each window row, left as they were
    bool swap;
  } const cases[] = {
      {1280, 960, 0, true}, {1280, 960, 3, false}, {640, 480, 0, false}, {1920, 1080, 0, true},
      {1366, 768, 5, true}, {1280, 1024, 0, true}, {333, 250, 1, false}, {1283, 962, 0, true},
  };
  for (const Case& c : cases) {
    const int stride = c.w + c.pad;
    std::vector<uint32_t> px(size_t(stride) * size_t(c.h), 0xDEADBEEFu);
    app::scale_into(pic, {px.data(), stride * 4, c.w, c.h, c.swap});
    const app::Viewport v = app::fit_viewport(c.w, c.h, 640, 480);
    int wrong = 0;
    for (int y = 0; y < c.h && wrong < 5; ++y)
      for (int x = 0; x < stride && wrong < 5; ++x) {
        uint32_t want = 0;
        if (x >= c.w) {
          want = 0xDEADBEEFu;
        } else if (x >= v.x && x < v.x + v.w && y >= v.y && y < v.y + v.h) {
          int sx = int(std::floor((x - v.x + 0.5) * 640.0 / v.w)), sy = int(std::floor((y - v.y + 0.5) * 480.0 / v.h));
          want = c.swap ? swapped(pic.at(sx, sy)) : pic.at(sx, sy);
        }
        uint32_t got = px[size_t(y) * size_t(stride) + size_t(x)];
        if (got != want) {
          ++wrong;
          ADD_FAILURE() << c.w << "x" << c.h << " at " << x << "," << y << ": " << std::hex << got << " want " << want;
        }
      }
  }
}
