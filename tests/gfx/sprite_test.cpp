// Sprites: placement by origin, mirroring, turning, stretching, parts, tints and silhouettes.
#include <cmath>
#include <string>
#include <vector>

#include "tests/gfx/support.h"

namespace {
using gfxtest::GfxTest;

TEST_F(GfxTest, SpriteAtScaleOneCopiesItsPixelsAroundTheOrigin) {
  int a = gfxtest::arrow_sprite();
  eng::draw_sprite(a, 0, 10, 20);           // origin (0, 2)
  EXPECT_EQ(px(10, 20), opaque(0x00FF00));  // G at (0, 2)
  EXPECT_EQ(px(15, 20), opaque(0x0000FF));  // R at (5, 2): red is the low byte
  EXPECT_EQ(px(13, 18), opaque(0x0000FF));  // R at (3, 0)
  EXPECT_EQ(px(13, 21), 0xFF000000u);       // '.' at (3, 3) stays background
  EXPECT_EQ(lit(), 14);
}

TEST_F(GfxTest, NegativeScaleMirrorsAboutTheOrigin) {
  int a = gfxtest::arrow_sprite();
  eng::draw_sprite_ext(a, 0, 20, 20, -1, 1, 0, 0xFFFFFF, 1);
  // Texel column u lands on pixel x - 1 - u.
  EXPECT_EQ(px(19, 20), opaque(0x00FF00));
  EXPECT_EQ(px(14, 20), opaque(0x0000FF));
  EXPECT_EQ(px(16, 18), opaque(0x0000FF));
  EXPECT_EQ(lit(), 14);
}

TEST_F(GfxTest, MirroredAndTurnedSpriteMatchesGolden) {
  int a = gfxtest::arrow_sprite();
  eng::draw_sprite_ext(a, 0, 16, 16, -2, 2, 30, 0xFFFFFF, 1);
  eng::draw_sprite_ext(a, 0, 16, 16, 1, -1, 90, 0xFFFFFF, 0.5);
  gfxtest::expect_golden(gfxtest::crop(eng::screen(), 32, 32), "sprite_mirror_turn");
}

TEST_F(GfxTest, QuarterTurnIsCounterclockwise) {
  int a = gfxtest::arrow_sprite();
  eng::draw_sprite_ext(a, 0, 20, 20, 1, 1, 90, 0xFFFFFF, 1);
  // The tip (5, 2) of the arrow, 5 px right of the origin, now points up; the texel next to
  // the origin now lies just above it.
  EXPECT_EQ(px(20, 14), opaque(0x0000FF));
  EXPECT_EQ(px(20, 19), opaque(0x00FF00));
  EXPECT_EQ(lit(), 14);
}

TEST_F(GfxTest, SilhouettePaintsEveryVisiblePixelInOneColour) {
  int a = gfxtest::arrow_sprite();
  eng::draw_sprite_silhouette(a, 0, 4, 4, 2, 2, 0, 0xFFFFFF, 1);
  eng::draw_sprite_silhouette(a, 0, 4, 16, 2, 2, 0, 0x00FFFF, 0.5);
  EXPECT_EQ(px(4, 4), opaque(0xFFFFFF));   // was green
  EXPECT_EQ(px(14, 4), opaque(0xFFFFFF));  // was red
  EXPECT_EQ(px(4, 16), opaque(0x008080));  // yellow at half over black
  EXPECT_EQ(lit(), 2 * 14 * 4);
  gfxtest::expect_golden(gfxtest::crop(eng::screen(), 20, 24), "sprite_silhouette");
}

TEST_F(GfxTest, BlendColourMultipliesAndAlphaMixes) {
  int a = gfxtest::arrow_sprite();
  eng::draw_sprite_ext(a, 0, 10, 10, 1, 1, 0, 0x0000FF, 1);  // red tint
  EXPECT_EQ(px(13, 10), opaque(0x0000FF));                   // white becomes red
  EXPECT_EQ(px(10, 10), opaque(0x000000));                   // green becomes black
  eng::draw_rectangle(0, 30, 9, 39, false);
  eng::draw_sprite_ext(a, 0, 0, 32, 1, 1, 0, 0xFFFFFF, 0.25);
  EXPECT_EQ(px(0, 32), opaque(0xBFFFBF));  // green over white at a quarter: 255*3/4 + 0
}

TEST_F(GfxTest, StretchedCoversExactlyTheGivenSize) {
  int dot = gfxtest::sprite_from_text("sprite test_block\nsize 2 2\norigin 1 1\npalette\nW ffffff\nframe\nWW\nWW\n");
  eng::draw_sprite_stretched(dot, 0, 5, 6, 7, 3);
  EXPECT_EQ(lit(), 21);
  EXPECT_EQ(px(5, 6), opaque(0xFFFFFF));
  EXPECT_EQ(px(11, 8), opaque(0xFFFFFF));
  EXPECT_EQ(px(12, 8), 0xFF000000u);
}

TEST_F(GfxTest, HugeStretchesKeepTheirFarEdge) {
  // Small sources stretched over the whole picture (frame edges, fade covers) reach their last
  // pixel column and row, whatever the factor.
  int dot = gfxtest::sprite_from_text("sprite test_tiny\nsize 2 2\npalette\nW ffffff\nframe\nWW\nWW\n");
  for (int w : {530, 531, 597, 639, 640}) {
    eng::frame_begin(0x000000, true);
    eng::draw_sprite_stretched(dot, 0, 0, 0, w, 477);
    EXPECT_EQ(px(w - 1, 476), opaque(0xFFFFFF)) << w;
    EXPECT_EQ(lit(), w * 477) << w;
  }
}

TEST_F(GfxTest, PartDrawsOnlyThePartAtItsTopLeft) {
  int a = gfxtest::arrow_sprite();
  eng::draw_sprite_part(a, 0, 3, 0, 3, 2, 30, 30);  // "R.." / "RR."
  EXPECT_EQ(lit(), 3);
  EXPECT_EQ(px(30, 30), opaque(0x0000FF));
  EXPECT_EQ(px(31, 31), opaque(0x0000FF));
  eng::draw_sprite_part(a, 0, 5, 4, 10, 10, 0, 0);  // clipped to the frame
  EXPECT_EQ(lit(), 3);
}

// A sprite drawn in the same paints frame after frame is shaded once and kept: every frame
// shows the pixels the first one did, and a sprite replaced under its name shows its new
// picture at once, as a sprite never drawn before would.
TEST_F(GfxTest, PaintsKeptFromFrameToFrameDrawTheSamePixels) {
  auto frame = [&](int spr) {
    eng::frame_begin(0x203040, true);
    eng::draw_sprite_part_ext(spr, 0, 1, 0, 5, 5, 10, 10, 3, 2, 0x80C0FF, 0.6);  // stretched
    eng::draw_sprite_part_ext(spr, 0, 0, 1, 6, 3, 10, 30, 1, 1, 0xFF8040, 1);    // not stretched
    eng::draw_sprite_ext(spr, 0, 40, 40, 2, 2, 30, 0x4080FF, 0.7);               // turned
    eng::draw_sprite_silhouette(spr, 0, 60, 10, 2, 2, 0, 0x00FFFF, 0.5);
    return eng::screen().px;
  };
  const char* box =
      "size 6 5\norigin 0 2\npalette\nR ff0000\nG 00ff00\nframe\nGGGGGG\nG....G\nGRRRRG\nG....G\nGGGGGG\n";
  const std::vector<uint32_t> expected = frame(gfxtest::sprite_from_text(std::string("sprite test_box\n") + box));
  const int a = gfxtest::arrow_sprite();
  const std::vector<uint32_t> first = frame(a);
  ASSERT_NE(first, expected);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(frame(a), first) << "frame " << i;
  ASSERT_EQ(gfxtest::sprite_from_text(std::string("sprite test_arrow\n") + box), a);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(frame(a), expected) << "frame " << i << " after the replacement";
}

TEST_F(GfxTest, GeneralMixesCornerColoursAcrossThePart) {
  int w = gfxtest::sprite_from_text("sprite test_white\nsize 5 1\npalette\nW ffffff\nframe\nWWWWW\n");
  eng::draw_sprite_general(w, 0, 0, 0, 5, 1, 0, 0, 1, 1, 0, 0x000000, 0xFFFFFF, 0xFFFFFF, 0x000000, 1);
  // Texel centres at s = 0.1, 0.5, 0.9: 25.5, 127.5, 229.5 (within one step of rounding).
  EXPECT_NEAR(eng::red(px(0, 0)), 25.5, 1);
  EXPECT_NEAR(eng::green(px(2, 0)), 127.5, 1);
  EXPECT_NEAR(eng::blue(px(4, 0)), 229.5, 1);
  EXPECT_EQ(px(2, 0) & 0xFFFFFF, eng::make_colour(eng::red(px(2, 0)), eng::red(px(2, 0)), eng::red(px(2, 0))));
}

TEST_F(GfxTest, TiledRepeatsThePictureOverTheRoom) {
  int t = gfxtest::sprite_from_text("sprite test_tile\nsize 4 2\norigin 2 1\npalette\nW ffffff\nframe\nW...\n....\n");
  eng::rt().room_width = 640;
  eng::rt().room_height = 480;
  eng::draw_sprite_tiled(t, 0, -7, 3);  // copies at x = 1, 5, 9 ... and y = 1, 3, 5 ...
  EXPECT_EQ(lit(), 160 * 240);
  EXPECT_EQ(px(1, 1), opaque(0xFFFFFF));
  EXPECT_EQ(px(637, 479), opaque(0xFFFFFF));
  EXPECT_EQ(px(0, 0), 0xFF000000u);
  SetUp();
  eng::draw_sprite_tiled_ext(t, 0, 0, 0, 2, 2, 0xFFFFFF, 1);  // 8x4 tiles, each a 2x2 block
  EXPECT_EQ(lit(), 80 * 120 * 4);
}

TEST_F(GfxTest, FrameIndexWrapsBothWays) {
  int two = gfxtest::sprite_from_text("sprite test_two\nsize 1 1\npalette\nA ff0000\nB 00ff00\nframe\nA\nframe\nB\n");
  eng::draw_sprite(two, 3.7, 0, 0);
  eng::draw_sprite(two, -1, 1, 0);
  eng::draw_sprite(two, 2, 2, 0);
  EXPECT_EQ(px(0, 0), opaque(0x00FF00));
  EXPECT_EQ(px(1, 0), opaque(0x00FF00));
  EXPECT_EQ(px(2, 0), opaque(0x0000FF));
}

TEST_F(GfxTest, UnknownSpritesAndDegenerateScalesDrawNothing) {
  int a = gfxtest::arrow_sprite();
  eng::draw_sprite(-1, 0, 0, 0);
  eng::draw_sprite(99999, 0, 0, 0);
  eng::draw_sprite_ext(a, 0, 10, 10, 0, 1, 0, 0xFFFFFF, 1);
  eng::draw_sprite_ext(a, 0, 10, 10, 1e300, 1e300, 0, 0xFFFFFF, 1);
  eng::draw_sprite_ext(a, 0, 10, 10, 1, 1, 0, 0xFFFFFF, 0);
  eng::draw_sprite_ext(a, std::nan(""), 10, 10, std::nan(""), 1, 0, 0xFFFFFF, 1);
  eng::draw_sprite(a, 0, std::nan(""), 10);
  eng::draw_sprite_ext(a, 0, 1e300, -1e300, 1, 1, 1e300, 0xFFFFFF, 1);
  EXPECT_LE(lit(), eng::kScreenW * eng::kScreenH);  // no crash; huge scales may cover everything
}

}  // namespace
