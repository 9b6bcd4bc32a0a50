// Pictures of a typed Chinese line: plain (mode 0) and shadowed with a gradient (mode 1).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/harness.h"
#include "tests/support/picture.h"

using testsupport::Game;

namespace {

using testsupport::Picture;

// Types the line in the writer's test room (x 30, y 40) and takes the frame once it shows.
Picture shoot(const std::string& ini) {
  Game g;
  g.fixture("fx_writer");
  g.write("fx_writer.ini", "[writer]\nx=30\ny=40\n" + ini);
  auto r = g.run({"--frames", "100", "--seed", "3", "--shot", "100:" + g.path("shot.png")});
  EXPECT_EQ(r.status, 0) << r.err;
  Picture p;
  EXPECT_TRUE(p.load(g.path("shot.png")));
  return p;
}

}  // namespace

TEST(WriterPicture, ModeZeroChineseLine) {
  // Style 5: font 0, 12 px cells, white; "*" then nine characters.
  Picture p = shoot("typer=5\ndarkzone=0\nmsg0=\"*塔恩、温达、奥贝林/\"\n");
  ASSERT_EQ(p.w, 640);
  for (int cell = 0; cell < 10; ++cell)
    EXPECT_GT(p.lit(30 + 12 * cell, 40, 42 + 12 * cell, 58), 3) << "cell " << cell << " is empty";
  EXPECT_EQ(p.lit(30 + 12 * 10, 40, 640, 480), 0) << "nothing past the line";
  EXPECT_EQ(p.lit(0, 0, 640, 39), 0) << "nothing above the line";
  for (int y = 40; y < 58; ++y)
    for (int x = 30; x < 150; ++x)
      if (p.lit(x, y)) { ASSERT_TRUE(p.r(x, y) == 255 && p.g(x, y) == 255 && p.b(x, y) == 255) << x << "," << y; }
}

TEST(WriterPicture, ModeOneShadowAndGradient) {
  // Style 6: font 1, 26 px cells, shadowed. "\cY" turns the middle four yellow: those get a
  // gradient from white at the top to yellow at the bottom; white ones a dark blue shadow.
  Picture p = shoot("typer=6\ndarkzone=1\nmsg0=\"*佐博：\\cY自动奔跑\\c0！塔恩/\"\n");
  ASSERT_EQ(p.w, 640);
  for (int cell = 0; cell < 10; ++cell)
    EXPECT_GT(p.lit(30 + 26 * cell, 40, 56 + 26 * cell, 76), 10) << "cell " << cell << " is empty";
  // A yellow cell: blue is high in the top rows of the glyph and low in the bottom ones.
  auto blue_of_rows = [&](int cell, bool top) {
    int x0 = 30 + 26 * cell, sum = 0, n = 0;
    int ys[2] = {top ? 40 : 76, top ? 52 : 64};
    for (int y = std::min(ys[0], ys[1]); y < std::max(ys[0], ys[1]); ++y)
      for (int x = x0; x < x0 + 24; ++x)
        if (p.r(x, y) > 200 && p.g(x, y) > 200) sum += p.b(x, y), ++n;
    return n ? sum / n : -1;
  };
  for (int cell = 4; cell < 8; ++cell) {
    int top = blue_of_rows(cell, true), bottom = blue_of_rows(cell, false);
    ASSERT_GE(top, 0) << cell;
    ASSERT_GE(bottom, 0) << cell;
    EXPECT_GT(top, bottom + 60) << "cell " << cell << " has no white-to-yellow gradient";
  }
  // A white cell: pure white glyph pixels and shadow pixels that are blue-ish and dark.
  int white = 0, shadow = 0;
  for (int y = 40; y < 78; ++y)
    for (int x = 30 + 26 * 1; x < 30 + 26 * 3; ++x) {
      if (p.r(x, y) == 255 && p.g(x, y) == 255 && p.b(x, y) == 255) ++white;
      else if (p.lit(x, y) && p.b(x, y) >= p.r(x, y) && p.r(x, y) < 100) ++shadow;
    }
  EXPECT_GT(white, 20);
  EXPECT_GT(shadow, 10);
}
