// The view (origin, size, angle) and presenting the frame moved, mirrored or flipped.
#include <algorithm>
#include <vector>

#include "engine/gfx_raster.h"
#include "tests/gfx/support.h"

namespace {
using gfxtest::GfxTest;

// Builds an enabled view with its top left corner at x, y in the room. The angle is in degrees,
// and a positive one turns the picture counterclockwise.
eng::View view(double x, double y, double w, double h, double angle) {
  eng::View v;
  v.enabled = true;
  v.x = x;
  v.y = y;
  v.w = w;
  v.h = h;
  v.angle = angle;
  return v;
}

TEST_F(GfxTest, ViewMapsItsOriginAndSizeOntoThePicture) {
  eng::set_view_transform(view(100, 50, 320, 240, 0));
  // The far corner belongs to a rectangle, so equal corners still cover one room pixel. At 640 /
  // 320 = 2 and 480 / 240 = 2 it fills picture pixels 0, 0 to 1, 1.
  eng::draw_rectangle(100, 50, 100, 50, false);  // one room pixel = 2x2 picture pixels
  EXPECT_EQ(lit(), 4);
  EXPECT_EQ(px(1, 1), opaque(0xFFFFFF));
  double tx, ty;
  // The view's far corner must meet the picture's: (420 - 100) * 2 = 640 and (290 - 50) * 2 = 480.
  eng::transform_point(420, 290, tx, ty);
  EXPECT_DOUBLE_EQ(tx, 640);
  EXPECT_DOUBLE_EQ(ty, 480);
  // The GUI transform replaces the view, so points map to themselves again.
  eng::set_gui_transform();
  eng::transform_point(3, 4, tx, ty);
  EXPECT_DOUBLE_EQ(tx, 3);
  EXPECT_DOUBLE_EQ(ty, 4);
}

TEST_F(GfxTest, ViewAngleTurnsThePictureAboutTheViewCentre) {
  eng::set_view_transform(view(0, 0, 640, 480, 90));
  double tx, ty;
  eng::transform_point(320, 240, tx, ty);  // the centre stays
  EXPECT_NEAR(tx, 320, 1e-9);
  EXPECT_NEAR(ty, 240, 1e-9);
  eng::transform_point(420, 240, tx, ty);  // right of the centre goes up (counterclockwise)
  // Picture y grows downward, so 100 units to the right of the centre become 240 - 100 = 140.
  EXPECT_NEAR(tx, 320, 1e-9);
  EXPECT_NEAR(ty, 140, 1e-9);
  eng::draw_rectangle(400, 238, 440, 241, false);
  EXPECT_NE(px(320, 140) & 0xFFFFFF, 0u);
  // The place the rectangle would take without the turn must stay black, which shows it was moved
  // and not drawn twice.
  EXPECT_EQ(px(420, 240), 0xFF000000u);
}

TEST_F(GfxTest, GradientsTurnWithTheView) {
  // Black at the left, white at the right of the room; a quarter turn puts the left at the bottom.
  eng::set_view_transform(view(0, 0, 640, 480, 90));
  // The rectangle spans 220 to 420 by 140 to 340, a square centred on the view's centre, so a
  // quarter turn lays it exactly over itself. Only the gradient's direction changes.
  eng::draw_rectangle_colour(220, 140, 419, 339, 0, 0xFFFFFF, 0xFFFFFF, 0, false);
  // Row 150 lies about 95% of the way from the black end to the white one, near 242, and row 330
  // about 5%, near 12. The limits of 240 and 15 leave just a little room for rounding.
  EXPECT_GT(eng::red(px(320, 150)), 240);
  EXPECT_LT(eng::red(px(320, 330)), 15);
  EXPECT_EQ(px(250, 240), px(390, 240));  // no change along the turned vertical
  for (int y = 150; y < 330; y += 10) EXPECT_GE(eng::red(px(320, y)), eng::red(px(320, y + 10)));
}

TEST_F(GfxTest, AutomaticPresentationShowsTheFrameAsDrawn) {
  eng::draw_rectangle(0, 0, 0, 0, false);
  eng::present_frame({5, 5, true, true});  // ignored while auto_present is on
  // The addresses are compared: with automatic presentation the presented picture is the frame
  // itself and not an equal copy.
  EXPECT_EQ(&eng::presented_picture(), &eng::screen());
}

TEST_F(GfxTest, PresentedFrameIsMovedMirroredAndFlipped) {
  struct Case {
    eng::Presentation p;
    int x, y;
  };
  // A white pixel at (10, 20) of the frame, and where each presentation shows it.
  for (const Case& c : {Case{{0, 0, false, false}, 10, 20}, Case{{0, 0, true, false}, 629, 20},
                        Case{{0, 0, false, true}, 10, 459}, Case{{0, 0, true, true}, 629, 459},
                        Case{{3, -4, false, false}, 13, 16}, Case{{2.6, 0, true, false}, 632, 20}}) {
    // Each case needs a black frame, or the pixels of the cases before would be counted as well.
    SetUp();
    eng::rt().auto_present = false;
    eng::draw_rectangle(10, 20, 10, 20, false);
    eng::present_frame(c.p);
    const eng::Image& out = eng::presented_picture();
    // Mirroring sends x = 10 to 639 - 10 = 629, and flipping sends y = 20 to 479 - 20 = 459. The
    // offset is rounded and added after the mirroring: 2.6 becomes 3 and gives 629 + 3 = 632,
    // where moving first would give 626.
    EXPECT_EQ(out.at(c.x, c.y), opaque(0xFFFFFF)) << c.x << "," << c.y;
    int n = 0;
    for (uint32_t p : out.px) n += (p & 0xFFFFFF) != 0;
    // One lit pixel in the whole picture rules out a second copy, a wrapped edge or a smear from
    // the fractional offset.
    EXPECT_EQ(n, 1);
  }
}

TEST_F(GfxTest, MovedPresentationLeavesBlackBehindAndUnpresentedFramesAreBlack) {
  eng::rt().auto_present = false;
  eng::draw_clear(0xFFFFFF);
  eng::present_frame({0, 10, false, false});
  // Moving down by 10 uncovers rows 0 to 9, which must be black and not the frame's white.
  EXPECT_EQ(eng::presented_picture().at(0, 9), 0xFF000000u);
  EXPECT_EQ(eng::presented_picture().at(0, 10), opaque(0xFFFFFF));
  // The background is white here, so black in the presented picture shows that an unpresented
  // frame does not even let its background through.
  eng::frame_begin(0xFFFFFF, true);  // the next frame, not presented
  EXPECT_EQ(eng::presented_picture().at(320, 240), 0xFF000000u);
}

TEST_F(GfxTest, TheFrameStartsClearedToItsBackgroundOnlyWhenAsked) {
  eng::draw_clear(0xFFFFFF);
  eng::frame_begin(0x3366CC, true);
  // A reference to the live pixels, so the checks after the second frame_begin see that frame. In
  // this test the name hides the px() helper.
  const std::vector<uint32_t>& px = eng::screen().px;
  EXPECT_EQ(std::count(px.begin(), px.end(), opaque(0x3366CC)), std::ptrdiff_t(px.size()));
  eng::draw_rectangle(0, 0, 0, 0, false);
  // With false the background colour is not used and the old picture stays: the white pixel in the
  // first corner, the earlier background in the last.
  eng::frame_begin(0x000000, false);
  EXPECT_EQ(px.front(), opaque(0xFFFFFF));
  EXPECT_EQ(px.back(), opaque(0x3366CC));
}

// Rectangles and triangles take shortcuts to the rasteriser (straight to rows where the view
// is not turned); under every kind of view they give the pixels of their outline filled.
TEST_F(GfxTest, RectanglesAndTrianglesUnderAViewGiveTheirOutlinesPixels) {
  using eng::raster::Contour;
  // The views cover no change, a fractional origin with doubling, fractional sizes, a negative
  // width that mirrors, a half turn, a quarter turn and an oblique angle.
  const eng::View views[] = {view(0, 0, 640, 480, 0),           view(100.25, 50.7, 320, 240, 0),
                             view(-13.3, 7.9, 613.7, 501.1, 0), view(20, 10, -640, 480, 0),
                             view(5.5, 3.25, 640, 480, 180),    view(0, 0, 640, 480, 90),
                             view(40, 30, 480, 360, 33)};
  // Maps a room point to the picture under the view in force, so it must be called after
  // set_view_transform.
  auto target = [](double x, double y) {
    eng::raster::Pt p;
    eng::transform_point(x, y, p.x, p.y);
    return p;
  };
  for (const eng::View& v : views)
    for (int i = 0; i < 40; ++i) {
      SetUp();
      eng::set_view_transform(v);
      // The multipliers scatter the shapes from 20 units before the view's origin onward. For i =
      // 1 the offset in x is 37 * 0.93 - 20 = 14.41.
      const double x1 = v.x + (i * 37 % 700) * 0.93 - 20, y1 = v.y + (i * 53 % 520) * 0.91 - 20;
      // The extents run from -46.8 to 93.6 across and from -31.7 to 95.1 down, so corners also
      // come reversed or with no distance between them.
      const double x2 = x1 + (i % 7 - 2) * 23.4, y2 = y1 + (i % 5 - 1) * 31.7;
      // At 0.4 a pixel painted twice differs from one painted once, so overlapping rows show up
      // that full opacity would hide.
      const double alpha = i % 3 == 0 ? 1 : 0.4;
      const bool outline = i % 4 == 3;
      eng::draw_set_colour(0x40C0A0);
      eng::draw_set_alpha(alpha);
      // Copied before anything is drawn, so the reference fill blends over the same background as
      // the tested call.
      eng::Image want = eng::screen();
      const eng::raster::Paint paint = eng::raster::Paint::solid(0x40C0A0, eng::raster::alpha_255(alpha));
      if (i % 2 == 0) {
        eng::draw_rectangle(x1, y1, x2, y2, outline);
        // The corners are sorted, and 1 is added on the far sides because the far pixel is
        // included: x1 = x2 = 10 gives the span 10 to 11.
        const double l = std::min(x1, x2), r = std::max(x1, x2) + 1, t = std::min(y1, y2), b = std::max(y1, y2) + 1;
        std::vector<Contour> shape{{target(l, t), target(r, t), target(r, b), target(l, b)}};
        if (outline && r - l > 2 && b - t > 2)
          shape.push_back({target(l + 1, t + 1), target(l + 1, b - 1), target(r - 1, b - 1), target(r - 1, t + 1)});
        eng::raster::fill_general(want, shape, paint);
      } else {
        eng::draw_triangle(x1, y1, x2, y1 + 7.5, x1 - 11.2, y2, false);
        // Triangle corners stand at pixel centres, half a unit in from the coordinates given: y1 +
        // 7.5 becomes y1 + 8 and x1 - 11.2 becomes x1 - 10.7.
        eng::raster::fill_general(
            want, {{target(x1 + 0.5, y1 + 0.5), target(x2 + 0.5, y1 + 8), target(x1 - 10.7, y2 + 0.5)}}, paint);
      }
      ASSERT_TRUE(eng::screen().px == want.px) << "view " << v.x << "," << v.angle << ", shape " << i;
    }
}

}  // namespace
