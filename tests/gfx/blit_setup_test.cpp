// What a blit works out before it draws: the exact rounding of coordinates into fixed point
// and the record of a picture's parts of one colour, each against the plain way of doing it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "engine/gfx_raster.h"
#include "engine/gfx_state.h"
#include "engine/mathx.h"
#include "tests/gfx/support.h"

namespace {
using eng::Image;
using eng::raster::Affine;
using eng::raster::round_to_int64;
using eng::raster::SameRuns;

TEST(BlitSetup, RoundingGivesLlroundsValue) {
  const double ulp_below_half = std::nextafter(0.5, 0.0);
  const double big = std::ldexp(1.0, 52);
  const double hard[] = {0.0,
                         -0.0,
                         0.5,
                         -0.5,
                         1.5,
                         -1.5,
                         2.5,
                         -2.5,
                         ulp_below_half,
                         -ulp_below_half,
                         std::nextafter(0.5, 1.0),
                         std::nextafter(1.5, 0.0),
                         std::nextafter(-2.5, 0.0),
                         big - 0.5,
                         -(big - 0.5),
                         big - 1.5,
                         big,
                         big + 1,
                         -big - 3,
                         std::ldexp(1.0, 53) + 2,
                         std::ldexp(1.0, 62),
                         -std::ldexp(1.0, 62),
                         std::ldexp(1.0, 46),  // the ends of the clamped ranges in both precisions
                         -std::ldexp(1.0, 46),
                         std::nextafter(std::ldexp(1.0, 63), 0.0),
                         -std::ldexp(1.0, 63),
                         std::numeric_limits<double>::denorm_min(),
                         -std::numeric_limits<double>::min(),
                         12345.4999999999,
                         -98765.5000000001};
  for (double v : hard) EXPECT_EQ(round_to_int64(v), std::llround(v)) << v;
  // Random bit patterns over the whole range the conversions use, and random values near
  // halves, where the rounding decides.
  uint64_t s = 0x9E3779B97F4A7C15ull;
  auto next = [&s] {
    s ^= s << 13;
    s ^= s >> 7;
    s ^= s << 17;
    return s;
  };
  for (int i = 0; i < 200000; ++i) {
    double v;
    const uint64_t bits = next();
    std::memcpy(&v, &bits, sizeof v);
    if (!(std::fabs(v) < std::ldexp(1.0, 62))) v = std::ldexp(double(int64_t(bits) >> 20), -int(bits % 40));
    const double near_half = std::floor(v) + 0.5 + double(int64_t(next() % 9) - 4) * std::ldexp(std::fabs(v), -52);
    ASSERT_EQ(round_to_int64(v), std::llround(v)) << v;
    if (std::fabs(near_half) < std::ldexp(1.0, 62)) {
      ASSERT_EQ(round_to_int64(near_half), std::llround(near_half)) << near_half;
    }
  }
}

bool scan_single(const Image& im, int sx, int sy, int sw, int sh, uint32_t& texel) {
  texel = im.at(sx, sy);
  for (int y = sy; y < sy + sh; ++y)
    for (int x = sx; x < sx + sw; ++x)
      if (im.at(x, y) != texel) return false;
  return true;
}

TEST(BlitSetup, SameRunsAnswerLikeAScanForEveryPart) {
  // Blocks of one colour with ragged edges, the same colour again in another column, and one
  // texel that differs only in alpha.
  Image im(11, 9, 0xFF102030u);
  for (int y = 2; y < 7; ++y)
    for (int x = 3; x < 3 + y; ++x) im.at(x, y) = 0x00000000u;
  for (int y = 0; y < 4; ++y) im.at(9, y) = 0x00000000u;
  im.at(1, 5) = 0xFE102030u;
  const SameRuns same(im);
  for (int sy = 0; sy < im.h; ++sy)
    for (int sx = 0; sx < im.w; ++sx)
      for (int sh = 1; sy + sh <= im.h; ++sh)
        for (int sw = 1; sx + sw <= im.w; ++sw) {
          uint32_t want = 0, got = 1;
          const bool one = scan_single(im, sx, sy, sw, sh, want);
          const bool answer = same.single(im, sx, sy, sw, sh, got);
          ASSERT_EQ(answer, one) << sx << "," << sy << " " << sw << "x" << sh;
          if (one) { EXPECT_EQ(got, want); }
        }
  // Runs longer than any part of one colour can be are still long enough.
  Image wide(1500, 2, 0xFFFFFFFFu);
  wide.at(1499, 1) = 0;
  const SameRuns wide_same(wide);
  uint32_t t = 0;
  EXPECT_TRUE(wide_same.single(wide, 0, 0, SameRuns::kMaxArea, 1, t));
  EXPECT_TRUE(wide_same.single(wide, 987, 0, SameRuns::kMaxArea / 2, 2, t));
  EXPECT_FALSE(wide_same.single(wide, 988, 0, SameRuns::kMaxArea / 2, 2, t));
}

// A sprite that is not turned skips the sine and cosine; its matrix must keep their bits
// (a zero's sign included), or the still copies keyed by them would differ.
TEST(BlitSetup, NoTurnGivesTheComputedMatrix) {
  for (double deg : {0.0, -0.0}) {
    const double r = eng::degtorad(deg);
    double cs = std::cos(r), sn = std::sin(r);
    if (std::fabs(cs) < 1e-12) cs = 0;
    if (std::fabs(sn) < 1e-12) sn = 0;
    const double want[4] = {cs, sn, -sn, cs};
    const Affine got = Affine::rotate(deg);
    const double got4[4] = {got.a, got.b, got.c, got.d};
    EXPECT_EQ(std::memcmp(got4, want, sizeof want), 0) << deg;
    EXPECT_EQ(got.e, 0.0);
    EXPECT_EQ(got.f, 0.0);
  }
}

using gfxtest::GfxTest;

// A sprite replaced by name keeps its number; what was worked out from its old frames must
// not decide how the new ones draw.
TEST_F(GfxTest, ReplacedSpriteDrawsItsNewFrames) {
  const int spr = gfxtest::sprite_from_text("sprite test_swap\nsize 2 2\npalette\nR ff0000\nframe\nRR\nRR\n");
  for (int round = 0; round < 2; ++round) {
    if (round == 1) {
      EXPECT_EQ(gfxtest::sprite_from_text("sprite test_swap\nsize 2 2\npalette\nR ff0000\nG 00ff00\nframe\nRG\nGR\n"),
                spr);
    }
    eng::frame_begin(0x000000, true);
    eng::draw_sprite_ext(spr, 0, 10, 10, 4, 4, 0, 0xFFFFFF, 1);
    EXPECT_EQ(px(11, 11), opaque(0x0000FF)) << "round " << round;
    EXPECT_EQ(px(15, 11), opaque(round == 0 ? 0x0000FF : 0x00FF00)) << "round " << round;
  }
}

// Each frame of `scene` drawn after the one before it (its copies still, placed) against the
// same frame drawn first.
template <class Scene>
void expect_stills_draw_first_drawings(Scene&& scene, int frames) {
  for (int f = 0; f < frames; ++f) {
    const Image still = scene(f);
    // A sprite replaced lets every placement go, so the next drawing is a first one.
    gfxtest::sprite_from_text("sprite test_forget\nsize 1 1\npalette\nR ff0000\nframe\nR\n");
    const Image first = scene(f);
    EXPECT_TRUE(still.px == first.px) << "frame " << f;
    scene(f);  // the placements of this frame, for the next
  }
}

// Turned copies drawn still frame after frame (afterimages fading, a copy drawn twice in one
// frame, one that moves) draw from the second frame on what a first drawing draws.
TEST_F(GfxTest, StillTurnedCopiesDrawWhatAFirstDrawingDraws) {
  const int a = gfxtest::arrow_sprite();
  auto scene = [&](int f) {
    eng::frame_begin(0x000000, true);
    eng::draw_sprite_ext(a, 0, 30, 30, 3, 3, 37, 0xFFFFFF, 1 - 0.2 * f);
    eng::draw_sprite_ext(a, 0, 30, 30, 3, 3, 37, 0x40C0FF, 0.5);
    eng::draw_sprite_silhouette(a, 0, 60.5, 20, 2, 2.5, 200, 0xFF8020, 0.7);
    eng::draw_sprite_ext(a, 0, 10 + f, 50, 2, 2, 90, 0xFFFFFF, 1);
    return eng::screen();
  };
  expect_stills_draw_first_drawings(scene, 4);
}

// Hundreds of still copies, some let go and others come every frame, each at a place and
// angle of its own: each one draws its own placement.
TEST_F(GfxTest, ManyStillCopiesComingAndGoingDrawWhatAFirstDrawingDraws) {
  const int a = gfxtest::arrow_sprite();
  auto scene = [&](int f) {
    eng::frame_begin(0x000000, true);
    for (int k = 40 * f; k < 40 * f + 300; ++k)
      eng::draw_sprite_ext(a, 0, 7 + (k * 37) % 300, 9 + (k * 11) % 220, 2, 2, 13 + k * 7.5, 0xFFFFFF,
                           0.3 + 0.002 * (k % 300));
    return eng::screen();
  };
  expect_stills_draw_first_drawings(scene, 5);
}

// More angles than the drawing remembers rotations for, twice over: each draws through the
// rotation of its own angle.
TEST_F(GfxTest, EveryAngleDrawsThroughItsOwnRotation) {
  const int a = gfxtest::arrow_sprite();
  const eng::Sprite* s = eng::sprite_get(a);
  ASSERT_NE(s, nullptr);
  for (int pass = 0; pass < 2; ++pass)
    for (int k = 1; k <= 700; ++k) {
      const double deg = k * 0.731 - 200;
      eng::frame_begin(0x000000, true);
      eng::draw_sprite_ext(a, 0, 20.25, 17.5, 2, 1.5, deg, 0x80FFC0, 0.75);
      Image want(eng::screen().w, eng::screen().h, 0xFF000000u);
      const Affine m = eng::gfx::to_target() * Affine::translate(20.25, 17.5) * Affine::rotate(deg) *
                       Affine::scale(2, 1.5) * Affine::translate(-s->xorigin, -s->yorigin);
      eng::raster::blit(want, s->frames[0], 0, 0, 6, 5, m, eng::raster::Paint::solid(0x80FFC0, 191));
      ASSERT_TRUE(eng::screen().px == want.px) << "angle " << deg << ", pass " << pass;
    }
}

}  // namespace
