// The full-screen fades and the drawing routines, read back from the picture.
#include "core/effects/fade.h"
#include "core/effects/draw_routines.h"
#include "engine/font.h"
#include "tests/effects/fixture.h"

namespace {

bool covered_black() {
  // The corners of a view pushed 16 px out of the room still lie under the cover.
  return pixel(0, 0) == 0 && pixel(639, 479) == 0 && pixel(320, 240) == 0;
}

TEST_F(Effects, FadeOutIsBlackFromTheFrameItsOpacityReachesOne) {
  struct Case {
    double speed;
    int first_black;
  };
  for (const Case& c : {Case{0.08, 13}, Case{0.04, 25}, Case{0.02, 50}}) {
    SetUp();
    eng::rt().background_colour = 0xFFFFFF;
    eng::View& v = eng::rt().view;
    v.enabled = true;
    v.x = v.y = 16;
    core::FadeOut* f = eng::rt().create<core::FadeOut>(0, 0);
    f->fadespeed = c.speed;
    frames(1);
    EXPECT_NE(pixel(320, 240), 0xFFFFFFu) << c.speed;  // already darker in the first frame
    frames(c.first_black - 2);
    EXPECT_FALSE(covered_black()) << c.speed;
    frames(1);
    EXPECT_TRUE(covered_black()) << c.speed;
    frames(30);
    EXPECT_TRUE(covered_black()) << c.speed;
    EXPECT_TRUE(eng::rt().exists<core::FadeOut>());  // it covers until the room ends
    v.x = v.y = -16;
    frames(1);
    EXPECT_TRUE(covered_black()) << c.speed;
  }
}

TEST_F(Effects, WhiteFadeInFlashesAndIsGoneOnTheThirteenthDraw) {
  core::FadeIn* f = eng::rt().create<core::FadeIn>(0, 0);
  f->image_blend = 0xFFFFFF;
  int last = 256;
  for (int n = 1; n <= 12; ++n) {
    frames(1);
    uint32_t p = pixel(320, 240);
    EXPECT_EQ(p & 0xFF, (p >> 8) & 0xFF);  // grey: white over black
    EXPECT_LT(int(p & 0xFF), last) << "draw " << n;
    EXPECT_GT(int(p & 0xFF), 0) << "draw " << n;
    last = p & 0xFF;
    EXPECT_TRUE(eng::rt().exists<core::FadeIn>());
  }
  frames(1);
  EXPECT_EQ(pixel(320, 240), 0u);
  EXPECT_FALSE(eng::rt().exists<core::FadeIn>());
}

TEST_F(Effects, FadesEndWithTheRoom) {
  core::FadeIn* in = eng::rt().create<core::FadeIn>(0, 0);  // black by default
  core::FadeOut* out = eng::rt().create<core::FadeOut>(0, 0);
  in->persistent = out->persistent = true;
  frames(1);
  eng::rt().room_goto(1);
  frames(1);
  EXPECT_FALSE(eng::rt().exists<core::FadeIn>());
  EXPECT_FALSE(eng::rt().exists<core::FadeOut>());
  eng::rt().room_goto(0);
  frames(1);
}

TEST_F(Effects, DrawBackgroundExtDrawsFrameZeroScaledAndTinted) {
  eng::set_gui_transform();
  eng::frame_begin(0, true);
  int spr = eng::sprite_find("spr_fxtest");  // frame 0 red, frame 1 green
  core::draw_background_ext(spr, 10, 10, 2, 1, 0, 0xFFFFFF, 1);
  EXPECT_EQ(pixel(10, 10), 0x0000FFu);
  EXPECT_EQ(pixel(49, 39), 0x0000FFu);
  EXPECT_EQ(pixel(50, 10), 0u);
  core::draw_background_ext(spr, 100, 100, 1, 1, 0, 0x0000FF, 0.5);
  EXPECT_EQ(pixel(100, 100), 0x000080u);
}

}  // namespace

namespace {

TEST_F(Effects, DrawTextShadowDrawsTheShadowUnderTheTextBothOpaque) {
  eng::Font f;
  f.name = "fnt_fxtest";
  f.line_height = 3;
  f.glyphs[U'A'] = eng::Glyph{eng::Image(3, 3, 0xFFFFFFFF), 0, 0, 4};
  eng::draw_set_font(eng::font_add(f));
  eng::draw_set_halign(eng::fa_left);
  eng::draw_set_valign(eng::fa_top);
  eng::draw_set_alpha(0.25);
  eng::set_gui_transform();
  eng::frame_begin(0, true);
  core::draw_text_shadow(10, 10, "A", 0x0000FF, 0xFF0000, 2);
  eng::draw_set_alpha(1);
  EXPECT_EQ(pixel(10, 10), 0x0000FFu);  // the text
  EXPECT_EQ(pixel(12, 12), 0x0000FFu);  // the text over its shadow
  EXPECT_EQ(pixel(14, 14), 0xFF0000u);  // the shadow, 2 px down and right
  EXPECT_EQ(pixel(15, 15), 0u);
}

}  // namespace
