// Render surfaces (draw into, draw, read back as BGRA, free) and capture into a sprite.
#include "tests/gfx/support.h"

namespace {
using gfxtest::GfxTest;

// A new surface reads back as zero in all four channels, so an untouched pixel has no alpha at
// all, unlike the frame's opaque black.
TEST_F(GfxTest, SurfaceStartsTransparentAndReadsBackAsBgra) {
  int s = eng::surface_create(3, 2);
  ASSERT_GE(s, 0);
  std::vector<uint8_t> buf;
  ASSERT_TRUE(eng::surface_read_bgra(s, buf));
  ASSERT_EQ(buf.size(), 3u * 2u * 4u);
  for (uint8_t b : buf) EXPECT_EQ(b, 0);
  ASSERT_TRUE(eng::surface_set_target(s));
  // Colours keep red in the low byte, so 0x0000FF is full red. Reading back as BGRA reverses the
  // three colour bytes, which is why red turns up at offset 2 below.
  eng::draw_set_colour(0x0000FF);  // red
  eng::draw_point(2, 1);
  eng::surface_reset_target();
  ASSERT_TRUE(eng::surface_read_bgra(s, buf));
  // Row 1, column 2 of a picture 3 wide is pixel 1 * 3 + 2 = 5, which starts at byte 20 and is the
  // last of the 24 bytes.
  const uint8_t* p = &buf[(1 * 3 + 2) * 4];
  EXPECT_EQ(p[0], 0);    // blue
  EXPECT_EQ(p[1], 0);    // green
  EXPECT_EQ(p[2], 255);  // red
  EXPECT_EQ(p[3], 255);  // alpha
  eng::surface_free(s);
}

TEST_F(GfxTest, SurfaceDrawingIgnoresTheViewAndNests) {
  eng::View v;
  v.enabled = true;
  v.x = 1000;
  v.y = 1000;
  v.w = 320;
  v.h = 240;
  // If this view acted on surfaces, the points near 0, 0 would land far outside the 8 by 8
  // pictures.
  eng::set_view_transform(v);
  int a = eng::surface_create(8, 8), b = eng::surface_create(8, 8);
  ASSERT_TRUE(eng::surface_set_target(a));
  eng::draw_point(1, 1);
  ASSERT_TRUE(eng::surface_set_target(b));
  eng::draw_point(2, 2);
  // Targets form a stack: this reset leaves b and brings a back, and the next one returns to the
  // frame. Every successful set needs its own reset.
  eng::surface_reset_target();
  eng::draw_point(3, 3);  // back on a
  eng::surface_reset_target();
  EXPECT_EQ(eng::surface_image(a)->at(1, 1), opaque(0xFFFFFF));
  EXPECT_EQ(eng::surface_image(a)->at(3, 3), opaque(0xFFFFFF));
  EXPECT_EQ(eng::surface_image(a)->at(2, 2), 0u);
  EXPECT_EQ(eng::surface_image(b)->at(2, 2), opaque(0xFFFFFF));
  EXPECT_EQ(lit(), 0);
  eng::surface_free(a);
  eng::surface_free(b);
}

TEST_F(GfxTest, TranslucentDrawingIntoASurfaceKeepsItsColour) {
  int s = eng::surface_create(4, 4);
  eng::surface_set_target(s);
  eng::draw_set_colour(0x00FF00);
  eng::draw_set_alpha(0.5);
  eng::draw_rectangle(0, 0, 3, 3, false);
  eng::surface_reset_target();
  uint32_t p = eng::surface_image(s)->at(0, 0);
  // Half opacity is stored in alpha alone, 0.5 * 255 rounded to 128. If the green were halved here
  // too, drawing the surface would halve it again, to about 0x004000.
  EXPECT_EQ(p & 0xFFFFFF, 0x00FF00u);  // not darkened toward the transparent black
  EXPECT_EQ(eng::alpha_of(p), 128);
  eng::draw_set_alpha(1);
  eng::draw_surface(s, 0, 0);  // composed over black: half green
  EXPECT_EQ(px(0, 0), opaque(0x008000));
  eng::surface_free(s);
}

TEST_F(GfxTest, SpriteDrawnIntoASurfaceReadsBackAsGolden) {
  int a = gfxtest::arrow_sprite();
  int s = eng::surface_create(16, 12);
  eng::surface_set_target(s);
  eng::draw_clear_alpha(0, 0);
  eng::draw_sprite_ext(a, 0, 2, 4, 2, 2, 0, 0xFFFFFF, 1);
  // The x scale of -1 mirrors this arrow and the 0.5 makes it translucent, so the golden holds
  // partial alpha as well as full.
  eng::draw_sprite_ext(a, 0, 14, 9, -1, 1, 0, 0xFFFFFF, 0.5);
  eng::surface_reset_target();
  std::vector<uint8_t> buf;
  ASSERT_TRUE(eng::surface_read_bgra(s, buf));
  // Back from BGRA into a picture, so the golden shows what was read.
  eng::Image back(16, 12);
  // The picture's words hold red lowest and alpha highest, so bytes 0 and 2 change places. Each
  // byte is widened before its shift because 255 << 24 does not fit a signed int.
  for (size_t i = 0; i < back.px.size(); ++i)
    back.px[i] = uint32_t(buf[4 * i + 2]) | uint32_t(buf[4 * i + 1]) << 8 | uint32_t(buf[4 * i]) << 16 |
                 uint32_t(buf[4 * i + 3]) << 24;
  gfxtest::expect_golden(back, "surface_readback");
  eng::surface_free(s);
}

TEST_F(GfxTest, StaleSurfaceHandlesAreHarmless) {
  int s = eng::surface_create(4, 4);
  eng::surface_free(s);
  std::vector<uint8_t> buf;
  EXPECT_FALSE(eng::surface_exists(s));
  EXPECT_FALSE(eng::surface_read_bgra(s, buf));
  EXPECT_FALSE(eng::surface_set_target(s));
  EXPECT_EQ(eng::surface_get_width(s), 0);
  eng::draw_surface(s, 0, 0);
  eng::surface_free(s);
  // If the number came back for this surface of the same size, the stale s would draw and free the
  // new one.
  int t = eng::surface_create(4, 4);
  EXPECT_NE(t, s);  // handles are not reused
  EXPECT_EQ(eng::surface_create(0, 4), -1);
  EXPECT_EQ(eng::surface_create(4, 100000), -1);
  // A surface freed while it is the target: drawing goes nowhere until the reset.
  eng::surface_set_target(t);
  // Freeing does not take the surface off the target stack. The rectangle is therefore lost and
  // not sent to the frame, and the reset is still needed before the point can be seen.
  eng::surface_free(t);
  eng::draw_rectangle(0, 0, 10, 10, false);
  eng::surface_reset_target();
  EXPECT_EQ(lit(), 0);
  eng::draw_point(0, 0);
  EXPECT_EQ(lit(), 1);
}

TEST_F(GfxTest, CaptureKeepsARegionOfTheFrameUntilFreed) {
  int a = gfxtest::arrow_sprite();
  eng::draw_sprite(a, 0, 100, 100);
  int shot = eng::sprite_create_from_screen(96, 96, 16, 16, 0, 0);
  ASSERT_GE(shot, 0);
  // This is a copy, so clearing the frame leaves it alone. The whole pictures can match only if
  // the captured region holds the entire arrow and is drawn back at its own corner.
  eng::Image before = eng::screen();
  eng::frame_begin(0, true);
  eng::draw_sprite(shot, 0, 96, 96);
  EXPECT_EQ(eng::screen().px, before.px);
  eng::sprite_delete(shot);
  EXPECT_EQ(eng::sprite_get(shot), nullptr);
  eng::frame_begin(0, true);
  eng::draw_sprite(shot, 0, 96, 96);  // a freed picture draws nothing
  EXPECT_EQ(lit(), 0);
  // Clipped to the picture; an empty region gives nothing.
  int edge = eng::sprite_create_from_screen(630, 470, 20, 20, 0, 0);
  ASSERT_GE(edge, 0);
  // The frame is 640 by 480, so a region starting at 630, 470 has 640 - 630 = 10 columns and 480 -
  // 470 = 10 rows left.
  EXPECT_EQ(eng::sprite_get(edge)->width, 10);
  EXPECT_EQ(eng::sprite_get(edge)->height, 10);
  eng::sprite_delete(edge);
  EXPECT_EQ(eng::sprite_create_from_screen(700, 0, 20, 20, 0, 0), -1);
}

}  // namespace
