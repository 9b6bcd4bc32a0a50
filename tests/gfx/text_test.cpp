// Fonts and text: the baked text fonts, sprite fonts, layout, alignment, gradients, UTF-8.
#include <string>

#include "fonts_baked.h"
#include "tests/gfx/support.h"

namespace {
using gfxtest::GfxTest;

// Fixture for text drawing. The fonts are registered once for the suite, and every test starts
// from the base set-up with fnt_main selected after it. A test may call SetUp again to start over
// on a fresh frame.
class Text : public GfxTest {
 protected:
  static void SetUpTestSuite() { assets::register_fonts(); }
  void SetUp() override {
    GfxTest::SetUp();
    eng::draw_set_font(eng::font_find("fnt_main"));
  }
};

// Malformed input costs one U+FFFD per byte here, not one per broken sequence. E4 B8 is a
// three-byte character cut short and gives two, C0 AF is an overlong slash and gives two, and ED
// A0 80 is an encoded surrogate and gives three. After a bad byte decoding resumes at the next
// one, so 80 followed by z keeps the z.
TEST(Utf8, DecodesEachCharacterAsOneCodePointAndReplacesMalformedBytes) {
  struct Case {
    std::string in;
    std::u32string out;
  };
  for (const Case& c : {Case{"A中b", U"A中b"}, Case{"\xE4\xB8", U"\uFFFD\uFFFD"}, Case{"\xC0\xAF", U"\uFFFD\uFFFD"},
                        Case{"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"}, Case{"\xF0\x9F\x98\x80x", U"\U0001F600x"},
                        Case{"\x80z", U"\uFFFDz"}, Case{"", U""}}) {
    EXPECT_EQ(eng::utf8_decode(c.in), c.out) << c.in;
    // Only input decoded without a replacement can be encoded back, because U+FFFD no longer tells
    // which byte it stood for.
    if (c.out.find(U'\uFFFD') == std::u32string::npos) { EXPECT_EQ(eng::utf8_encode(c.out), c.in); }
  }
}

TEST_F(Text, BakedFontsKeepTheirNumbersAndCoverTheTexts) {
  const char* names[] = {"fnt_main", "fnt_mainbig", "fnt_balloon", "fnt_small", "fnt_extra", "fnt_mid"};
  // The position in the list is the number each font must get; the tests below fetch fonts 0 and 1
  // directly by number.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(eng::font_find(names[i]), i) << names[i];
  assets::register_fonts();  // again: the same numbers, replaced in place
  EXPECT_EQ(eng::font_find("fnt_mid"), 5);
  for (int i = 0; i < 6; ++i) {
    const eng::Font* f = eng::font_get(i);
    ASSERT_NE(f, nullptr);
    // This covers printable ASCII, from the space up to and including the tilde at 0x7E; 0x7F is a
    // control character and is left out.
    for (char32_t c = 0x20; c < 0x7F; ++c) EXPECT_NE(f->find(c), nullptr) << i << " " << uint32_t(c);
    EXPECT_NE(f->find(U'。'), nullptr);
  }
  // The big font is the small one at twice the size.
  const eng::Font* main = eng::font_get(0);
  const eng::Font* big = eng::font_get(1);
  EXPECT_EQ(big->line_height, 2 * main->line_height);
  EXPECT_EQ(big->find(U'A')->advance, 2 * main->find(U'A')->advance);
  EXPECT_EQ(big->find(U'A')->img.w, 2 * main->find(U'A')->img.w);
}

TEST_F(Text, StringSizeCountsGlyphsAndHashLineBreaks) {
  double a = eng::glyph_width(U'A'), b = eng::glyph_width(U'B'), c = eng::glyph_width(U'C');
  double wide = eng::glyph_width(U'，'), han = eng::glyph_width(U'。');
  double lh = eng::font_get(0)->line_height;
  EXPECT_GT(a, 0);
  EXPECT_EQ(wide, han);  // full-width characters share one cell width
  EXPECT_GT(wide, a);
  EXPECT_EQ(eng::string_width("AB"), a + b);
  EXPECT_EQ(eng::string_width("A，"), a + wide);
  // The hash breaks the line and has no width itself. The result is the widest line, here "ABC",
  // and not the sum of both.
  EXPECT_EQ(eng::string_width("AB#ABC"), a + b + c);
  EXPECT_EQ(eng::string_height("AB#ABC"), 2 * lh);
  // Two hashes make three lines: an empty one, a space and another empty one. Lines without ink
  // still take their full height, even the last.
  EXPECT_EQ(eng::string_height("# #"), 3 * lh);
  EXPECT_EQ(eng::string_width(""), 0);
  eng::draw_set_font(999);
  EXPECT_EQ(eng::string_width("AB"), 0);
  eng::draw_text(0, 0, "AB");  // an unknown font draws nothing
  EXPECT_EQ(lit(), 0);
}

TEST_F(Text, AlignmentPlacesTheTextsBox) {
  // The box is measured once, before the loop. With right alignment, for example, it runs from 100
  // - w to 100, and the ink must stay inside it.
  const double w = eng::string_width("HHHH"), h = eng::string_height("HHHH");
  struct Case {
    eng::HAlign ha;
    eng::VAlign va;
    double left, top;
  };
  for (const Case& c : {Case{eng::fa_left, eng::fa_top, 100, 100}, Case{eng::fa_right, eng::fa_top, 100 - w, 100},
                        Case{eng::fa_center, eng::fa_middle, 100 - w / 2, 100 - h / 2},
                        Case{eng::fa_left, eng::fa_bottom, 100, 100 - h}}) {
    // Without a fresh frame the text of the case before would still be lit and would widen the
    // bounds.
    SetUp();
    eng::draw_set_halign(c.ha);
    eng::draw_set_valign(c.va);
    eng::draw_text(100, 100, "HHHH");
    gfxtest::Bounds s = gfxtest::lit_bounds();
    EXPECT_GE(s.l, c.left);
    EXPECT_LE(s.r, c.left + w);
    // A glyph may have blank columns at its left, so the ink need not start exactly at the box. It
    // must start within w / 4, the width of the first of the four letters.
    EXPECT_LT(s.l, c.left + w / 4);
    EXPECT_GE(s.t, c.top);
    EXPECT_LE(s.b, c.top + h);
  }
  // Lines are aligned one by one: the short line ends where the long one ends.
  SetUp();
  eng::draw_set_halign(eng::fa_right);
  eng::draw_text(300, 10, "HHHH#H");
  int lh = eng::font_get(0)->line_height;
  int r0 = -1, r1 = -1;
  // Finds the rightmost lit column of each line. The first line takes rows 10 to 10 + lh - 1 and
  // the second the lh rows after them. If the block were aligned as a whole, the single H would
  // end three letters short of the long line.
  for (int x = 0; x < 640; ++x)
    for (int y = 0; y < lh; ++y) {
      // The mask drops alpha, because the frame's black background is opaque and its pixels are
      // not zero.
      if (px(x, 10 + y) & 0xFFFFFF) r0 = std::max(r0, x);
      if (px(x, 10 + lh + y) & 0xFFFFFF) r1 = std::max(r1, x);
    }
  EXPECT_EQ(r0, r1);
}

TEST_F(Text, GradientTextMatchesGolden) {
  eng::draw_set_font(eng::font_find("fnt_mainbig"));
  // The four colours go clockwise from the top left corner: top left, top right, bottom right,
  // bottom left. Equal first and second colours therefore give a gradient down, and equal first
  // and fourth ones a gradient across.
  eng::draw_text_colour(2, 0, "Zo 9，", 0xFFFFFF, 0xFFFFFF, 0x00FFFF, 0x00FFFF, 1);  // white to yellow, down
  eng::draw_set_font(eng::font_find("fnt_main"));
  eng::draw_text_colour(2, 32, "MAX 100%", 0x00FFFF, 0xFFFF00, 0xFFFF00, 0x00FFFF, 0.8);  // yellow to aqua, across
  gfxtest::expect_golden(gfxtest::crop(eng::screen(), 112, 48), "text_gradient");
}

TEST_F(Text, TopToBottomGradientRunsDownEachLineBox) {
  eng::draw_set_font(eng::font_find("fnt_mainbig"));
  eng::draw_text_colour(0, 0, "I", 0xFFFFFF, 0xFFFFFF, 0x000000, 0x000000, 1);
  gfxtest::Bounds s = gfxtest::lit_bounds();
  ASSERT_LT(s.t, s.b);
  int x = -1;
  // Looks for one column with ink at the top, middle and bottom rows. The brightness checks then
  // compare points of the same stroke and never the background.
  for (int xx = s.l; xx <= s.r && x < 0; ++xx)
    if ((px(xx, s.t) & 0xFFFFFF) && (px(xx, s.b) & 0xFFFFFF) && (px(xx, (s.t + s.b) / 2) & 0xFFFFFF)) x = xx;
  ASSERT_GE(x, 0);
  EXPECT_GT(eng::red(px(x, s.t)), eng::red(px(x, (s.t + s.b) / 2)));
  EXPECT_GT(eng::red(px(x, (s.t + s.b) / 2)), eng::red(px(x, s.b)));
  EXPECT_EQ(px(x, s.t) & 0xFF, eng::green(px(x, s.t)));  // grey: the channels move together
}

TEST_F(Text, GlyphByGlyphDrawingReturnsTheAdvance) {
  double adv = eng::draw_glyph(U'H', 50, 60, 2, 2, 0x0000FF, 1);
  // The advance comes back unscaled although the glyph is drawn at twice its size, so a caller
  // laying out scaled text multiplies it by the scale, as the right bound below does.
  EXPECT_EQ(adv, eng::glyph_width(U'H'));
  gfxtest::Bounds s = gfxtest::lit_bounds();
  EXPECT_GE(s.l, 50);
  EXPECT_GE(s.t, 60);
  EXPECT_LE(s.r, 50 + 2 * adv);
  EXPECT_EQ(px(s.l, (s.t + s.b) / 2), opaque(0x0000FF));
  // A missing character returns 0, so a caller adding up advances stays where it was.
  EXPECT_EQ(eng::draw_glyph(0x10FFFE, 0, 0, 1, 1, 0xFFFFFF, 1), 0);  // a character the font lacks
}

TEST_F(Text, SpriteFontsAreProportionalOrFixedWithSeparation) {
  // Three digits: "0" 3 columns wide, "1" 1 column, "-" 2 columns, in 4-wide frames.
  int spr = gfxtest::sprite_from_text(
      "sprite test_digits\nsize 4 2\npalette\nW ffffff\nframe\nWWW.\nW.W.\nframe\n.W..\n.W..\nframe\n....\nWW..\n");
  // Frames match the characters of the string in order: frame 0 is "0", frame 1 is "1", frame 2 is
  // "-". The proportional font takes each width from the visible columns, while the fixed one
  // gives each character the whole 4-wide frame and adds 2 pixels between neighbours.
  int prop = eng::font_add_sprite(spr, "01-", true, 0);
  int fixed = eng::font_add_sprite(spr, "01-", false, 2);
  // Numbers 0 to 5 belong to the baked fonts, so a sprite font must come after them.
  ASSERT_GE(prop, 6);
  ASSERT_NE(fixed, prop);
  eng::draw_set_font(prop);
  EXPECT_EQ(eng::string_width("0"), 3);
  EXPECT_EQ(eng::string_width("101"), 1 + 3 + 1);
  EXPECT_EQ(eng::string_width("1x1"), 2);  // characters outside the font are left out
  EXPECT_EQ(eng::string_height("1"), 2);
  eng::draw_text(10, 10, "10");
  // In its frame the "1" is lit in column 1 only. The blank column before it is trimmed, so the
  // ink lands at x = 10 and the next character starts at 11.
  EXPECT_EQ(px(10, 10), opaque(0xFFFFFF));  // "1" starts at its first visible column
  EXPECT_EQ(px(11, 10), opaque(0xFFFFFF));  // "0" right after it, no gap
  eng::draw_set_font(fixed);
  EXPECT_EQ(eng::string_width("0"), 4);
  EXPECT_EQ(eng::string_width("10-"), 3 * 4 + 2 * 2);  // 2 px between characters, none after
  EXPECT_EQ(eng::font_add_sprite(-1, "0", true, 0), -1);
}

}  // namespace
