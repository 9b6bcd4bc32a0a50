// Primitives: coverage rules, outlines blended once, gradients.
#include <cmath>

#include "tests/gfx/support.h"

namespace {
using gfxtest::GfxTest;

using Box = gfxtest::Bounds;
using gfxtest::lit_bounds;

// Both corners are part of the shape, so 2..5 by 3..7 is 4 columns by 5 rows, 20 pixels, and equal
// corners still give 1.
TEST_F(GfxTest, RectangleIncludesBothCornersInAnyOrder) {
  struct Case {
    double x1, y1, x2, y2;
    int count;
  };
  for (const Case& c :
       {Case{2, 3, 5, 7, 4 * 5}, Case{5, 7, 2, 3, 4 * 5}, Case{4, 4, 4, 4, 1}, Case{0, 0, 639, 0, 640}}) {
    // Clears the picture and resets the draw state; otherwise lit() would also count the previous
    // case's pixels.
    SetUp();
    eng::draw_rectangle(c.x1, c.y1, c.x2, c.y2, false);
    EXPECT_EQ(lit(), c.count) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
  }
  SetUp();
  eng::draw_rectangle(2, 3, 5, 7, false);
  Box b = lit_bounds();
  EXPECT_EQ(b.l, 2);
  EXPECT_EQ(b.t, 3);
  EXPECT_EQ(b.r, 5);
  EXPECT_EQ(b.b, 7);
}

TEST_F(GfxTest, TranslucentOutlinesBlendEachPixelOnce) {
  eng::draw_set_alpha(0.5);
  eng::draw_rectangle(10, 10, 19, 15, true);
  // The box is 10 wide and 6 tall: two full rows of 10, plus two sides of 4 once the corners are
  // taken out, so 28.
  EXPECT_EQ(lit(), 2 * 10 + 2 * 4);
  EXPECT_EQ(px(10, 10), px(14, 10));  // corner as bright as an edge
  EXPECT_EQ(px(12, 12), 0xFF000000u);
  // This also puts alpha back to 1, so it has to be set to 0.5 again.
  SetUp();
  eng::draw_set_alpha(0.5);
  eng::draw_triangle(30, 30, 50, 30, 30, 50, true);
  EXPECT_EQ(px(30, 30), px(40, 30));  // the two lines meeting at a corner: blended once
}

TEST_F(GfxTest, LinesRunThroughPixelCentresWithBothEnds) {
  eng::draw_line(2, 2, 6, 2);
  EXPECT_EQ(lit(), 5);
  SetUp();
  eng::draw_line(3, 3, 3, 3);
  EXPECT_EQ(lit(), 1);
  SetUp();
  eng::draw_line(0, 0, 9, 9);  // a diagonal: one pixel per column, no gaps
  for (int i = 0; i < 10; ++i) EXPECT_NE(px(i, i) & 0xFFFFFF, 0u) << i;
  SetUp();
  // Width 3 is centred on y = 20, one row to either side.
  eng::draw_line_width(10, 20, 30, 20, 3);
  Box b = lit_bounds();
  EXPECT_EQ(b.t, 19);
  EXPECT_EQ(b.b, 21);
}

TEST_F(GfxTest, CirclesAreSymmetricAboutTheirCentre) {
  eng::draw_circle(50, 50, 6, false);
  Box b = lit_bounds();
  EXPECT_EQ(b.l, 44);
  EXPECT_EQ(b.r, 56);
  EXPECT_EQ(b.t, 44);
  EXPECT_EQ(b.b, 56);
  for (int d = 0; d <= 6; ++d) {
    EXPECT_EQ(px(50 - d, 50), px(50 + d, 50));
    EXPECT_EQ(px(50, 50 - d), px(50, 50 + d));
  }
  int filled = lit();
  SetUp();
  eng::draw_circle(50, 50, 6, true);
  EXPECT_EQ(px(50, 50), 0xFF000000u);
  EXPECT_NE(px(56, 50) & 0xFFFFFF, 0u);
  EXPECT_LT(lit(), filled);
}

TEST_F(GfxTest, FilledTriangleCoversItsInside) {
  eng::draw_triangle(0, 0, 10, 0, 0, 10, false);
  EXPECT_NE(px(1, 1) & 0xFFFFFF, 0u);
  EXPECT_EQ(px(9, 9), 0xFF000000u);
  int n = lit();
  // The bounds leave the slanted edge open: pixels with x + y <= 9 number 55, and 66 with the x +
  // y = 10 diagonal.
  EXPECT_GT(n, 45);
  EXPECT_LT(n, 70);
}

TEST_F(GfxTest, RectangleGradientMixesTheCornerColours) {
  // Left black, right white; 11 px wide so the middle column is exactly half way.
  eng::draw_rectangle_colour(0, 0, 10, 3, 0x000000, 0xFFFFFF, 0xFFFFFF, 0x000000, false);
  // Sampled at pixel centres, column 0 is 0.5 / 11 * 255 = 11.6 and column 10 is 243.4, so the
  // ends stop short of pure black and white.
  EXPECT_LE(eng::red(px(0, 0)), 12);
  EXPECT_GE(eng::red(px(10, 0)), 243);
  EXPECT_NEAR(eng::red(px(5, 2)), 127.5, 1);
  for (int x = 1; x <= 10; ++x) EXPECT_GE(eng::red(px(x, 1)), eng::red(px(x - 1, 1)));
  EXPECT_EQ(px(5, 0), px(5, 3));  // no change top to bottom
}

TEST_F(GfxTest, HugeAndNonsenseCoordinatesAreSafe) {
  eng::draw_rectangle(-1e12, -1e12, 1e12, 1e12, false);
  EXPECT_EQ(lit(), eng::kScreenW * eng::kScreenH);
  SetUp();
  eng::draw_line(-1e15, 5, 1e15, 5);
  EXPECT_EQ(lit(), eng::kScreenW);
  SetUp();
  // The outline of so large a circle passes far outside the picture. The single count below covers
  // this call and the three NaN shapes.
  eng::draw_circle(320, 240, 1e9, true);
  eng::draw_triangle(std::nan(""), 0, 5, 5, 0, 5, false);
  eng::draw_rectangle(std::nan(""), 0, 5, 5, true);
  eng::draw_circle(0, 0, std::nan(""), false);
  EXPECT_EQ(lit(), 0);
}

TEST_F(GfxTest, ClearIgnoresAlphaAndView) {
  eng::draw_set_alpha(0.1);
  eng::draw_clear(0x123456);
  // Blended at 0.1, the colour would come out much darker than the full value expected here.
  EXPECT_EQ(px(639, 479), opaque(0x123456));
}

}  // namespace
