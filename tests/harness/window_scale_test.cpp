// The picture scaled into a window's pixels: where it lands, black around it, every window
// pixel the picture pixel under its centre, in the window's channel order, by every way of
// writing pixels the processor has, and still so when only what changed is drawn.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/window_scale.h"

namespace {

eng::Image numbered_picture(int w = 640, int h = 480) {
  eng::Image pic(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) pic.at(x, y) = 0x80000000u | uint32_t(y) << 12 | uint32_t(x) | 0x00400000u;
  return pic;
}

uint32_t swapped(uint32_t p) { return (p & 0xFF00FF00u) | ((p & 0xFFu) << 16) | ((p >> 16) & 0xFFu); }

std::vector<app::ScalePath> paths() {
  std::vector<app::ScalePath> v;
  for (app::ScalePath p : {app::ScalePath::plain, app::ScalePath::sse2, app::ScalePath::avx2})
    if (app::scale_path_available(p)) v.push_back(p);
  return v;
}

constexpr uint32_t kUntouched = 0xDEADBEEFu;

// Every pixel of the target against the formula; the pixels past each row's width (`stride`
// pixels a row) are left alone. Adds a failure for each of the first few wrong ones.
void expect_scaled(const std::vector<uint32_t>& px, int stride, const app::PixelTarget& t, const eng::Image& pic,
                   const std::string& what) {
  const app::Viewport v = app::fit_viewport(t.w, t.h, pic.w, pic.h);
  int wrong = 0;
  for (int y = 0; y < t.h && wrong < 5; ++y)
    for (int x = 0; x < stride && wrong < 5; ++x) {
      uint32_t want = 0;
      if (x >= t.w) {
        want = kUntouched;
      } else if (x >= v.x && x < v.x + v.w && y >= v.y && y < v.y + v.h) {
        int sx = int(std::floor((x - v.x + 0.5) * pic.w / v.w)), sy = int(std::floor((y - v.y + 0.5) * pic.h / v.h));
        want = t.swap_rb ? swapped(pic.at(sx, sy)) : pic.at(sx, sy);
      }
      uint32_t got = px[size_t(y) * size_t(stride) + size_t(x)];
      if (got != want) {
        ++wrong;
        ADD_FAILURE() << what << " " << t.w << "x" << t.h << " at " << x << "," << y << ": " << std::hex << got
                      << " want " << want;
      }
    }
}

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
      {1280, 960, 0, true},  {1280, 960, 3, false}, {640, 480, 0, false}, {1920, 1080, 0, true},  {1366, 768, 5, true},
      {1280, 1024, 0, true}, {333, 250, 1, false},  {1283, 962, 0, true}, {2560, 1440, 0, false},
  };
  for (app::ScalePath path : paths())
    for (const Case& c : cases) {
      const int stride = c.w + c.pad;
      std::vector<uint32_t> px(size_t(stride) * size_t(c.h), kUntouched);
      const app::PixelTarget t{px.data(), stride * 4, c.w, c.h, c.swap};
      app::scale_into(pic, t, path);
      expect_scaled(px, stride, t, pic, "path " + std::to_string(int(path)));
    }
}

// Picture after picture into one window's memory, as a present does: each step's window must
// show that step's picture exactly. Where the window's pixels are not those of the last step
// (another size, bars, channel order or picture size, or a surface made anew) everything is
// drawn: those steps start from memory filled with rubbish.
TEST(WindowScale, DrawingOnlyWhatChangedShowsEachPictureExactly) {
  // Pictures each differing from the last in a few places: the corners, either side of a
  // block's edge, a whole row, a lone pixel, the tail of a row narrower than a block.
  auto changed = [](eng::Image pic, uint32_t mark, std::vector<std::pair<int, int>> points) {
    for (auto [x, y] : points) pic.at(x, y) ^= mark;
    return pic;
  };
  const eng::Image a = numbered_picture();
  std::vector<std::pair<int, int>> row;
  for (int x = 0; x < 640; ++x) row.push_back({x, 100});
  const eng::Image b = changed(a, 0x00010101u, {{0, 0}, {639, 479}, {15, 7}, {16, 7}, {300, 200}, {321, 1}});
  const eng::Image c = changed(changed(b, 0x00020000u, row), 0x00010101u, {{0, 0}, {47, 479}, {638, 240}});
  const eng::Image odd = numbered_picture(330, 250);  // 20 blocks and 10 pixels a row
  const eng::Image odd2 = changed(odd, 0x00000100u, {{329, 0}, {325, 249}, {160, 120}, {0, 124}});
  struct Step {
    const eng::Image* pic;
    int w, h, pitch_px;  // pitch_px: the row length in memory, in pixels
    bool swap, fresh, all;
    const char* what;
  } const steps[] = {
      {&a, 1280, 960, 1280, true, true, true, "a new window"},
      {&b, 1280, 960, 1280, true, false, false, "a few pixels changed"},
      {&c, 1280, 960, 1280, true, false, false, "a row changed, a pixel changed back"},
      {&c, 1280, 960, 1280, true, false, false, "nothing changed"},
      {&a, 1366, 768, 1366, true, false, true, "resized"},
      {&b, 1366, 768, 1366, true, false, false, "a few pixels changed at another scale"},
      {&c, 1366, 700, 1366, true, false, true, "the bars moved in the same memory"},
      {&c, 1920, 1080, 1920, true, false, true, "fullscreen"},
      {&b, 1280, 960, 1280, true, false, true, "back from fullscreen into the first memory"},
      {&b, 1280, 960, 1280, true, true, true, "a new surface in the same memory"},
      {&b, 1280, 960, 1280, false, false, true, "the other channel order"},
      {&c, 1280, 960, 1288, false, false, true, "a longer pitch"},
      {&odd, 660, 500, 660, false, false, true, "another picture size"},
      {&odd2, 660, 500, 660, false, false, false, "a narrow tail changed"},
      {&odd, 1000, 757, 1000, false, false, true, "a scale of three rows a picture row"},
      {&odd2, 1000, 757, 1000, false, false, false, "changed at a scale of three rows a picture row"},
  };
  for (app::ScalePath path : paths()) {
    std::vector<uint32_t> px(size_t(1920) * 1080, kUntouched);
    app::WindowScaler scaler(path);
    for (const Step& s : steps) {
      if (s.all) std::fill(px.begin(), px.end(), kUntouched);
      const app::PixelTarget t{px.data(), s.pitch_px * 4, s.w, s.h, s.swap};
      scaler.scale(*s.pic, t, s.fresh);
      expect_scaled(px, s.pitch_px, t, *s.pic, "path " + std::to_string(int(path)) + ", " + s.what + ":");
    }
  }
}
