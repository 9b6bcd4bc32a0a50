// UTF-8 handling, template substitution and the style tables.
#include <gtest/gtest.h>

#include "core/text/styles.h"
#include "core/text/subst.h"
#include "core/text/utf8.h"

TEST(Utf8, CharactersCountedFromOne) {
  // Seven characters in 17 bytes: five take three bytes each, the star and the exclamation mark
  // one.
  std::u32string s = text::utf8_decode("*你好，世界!");
  EXPECT_EQ(s.size(), 7u);
  EXPECT_EQ(text::char_at(s, 2), U'你');
  // Positions run from 1 to the size. On either side of that range, negative ones included, the
  // result is 0 and not an error, so callers can look past the end of a text.
  EXPECT_EQ(text::char_at(s, 0), 0u);
  EXPECT_EQ(text::char_at(s, 8), 0u);
  EXPECT_EQ(text::char_at(s, -1), 0u);
}

// Markers are handled one number after another over the whole text, not in a single scan. An
// argument that itself contains a later marker is thus expanded too: "~1" becomes "~2", which then
// becomes "b".
TEST(SubstString, ReplacesMarkersInOrder) {
  EXPECT_EQ(get_subst_string("\\TX \\F0 \\E~1 \\FR \\TR %", {"3"}), "\\TX \\F0 \\E3 \\FR \\TR %");
  EXPECT_EQ(get_subst_string("~1 ~2 ~1", {"塔恩", "5"}), "塔恩 5 塔恩");
  EXPECT_EQ(get_subst_string("~11", {"x"}), "x1") << "~1 is taken first";
  EXPECT_EQ(get_subst_string("~1 ~2 ~3", {"a"}), "a ~2 ~3") << "markers without argument stay";
  EXPECT_EQ(get_subst_string("~1", {"~2", "b"}), "b") << "each marker is replaced in the current text";
  EXPECT_EQ(get_subst_string("~", {"a"}), "~");
}

TEST(StyleTable, RowsAndCellScaling) {
  struct Case {
    int typer;
    int font, rate, sound;
    // The style's cell width after multiplying by the scale of its font, not the width stored in
    // the row.
    double cell_after;
    int line, mode;
    long colour;
    int yoff;
  } cases[] = {
      {5, 0, 1, 3, 12, 18, 0, 16777215, 0},     {4, 1, 1, 3, 26, 28, 1, 16777215, 0},
      {6, 1, 1, 3, 26, 36, 1, 16777215, 0},     {14, 5, 1, 72, 13, 18, 0, 16777215, 0},
      {22, 3, 1, 11, 9.75, 18, 0, 16777215, 7}, {37, 1, 3, 4, 29.25, 36, 1, 16777215, 0},
      {50, 2, 1, 3, 14.4, 20, 0, 0, 0},         {54, 2, 2, 4, 14.4, 20, 0, 0, 0},
      {666, 0, 4, 48, 18, 20, 2, 16777215, 0},  {999, 0, 4, 145, 12, 18, 3, 16777215, 0},
      {51, 1, 10, 3, 26, 36, 1, 16777215, 0},   {40, 0, 2, 48, 12, 18, 0, 16777215, 0},
  };
  for (const Case& c : cases) {
    auto s = text::style_of(c.typer, {});
    // Stops the test before the lines below would read from an empty result.
    ASSERT_TRUE(s) << c.typer;
    EXPECT_EQ(s->font, c.font) << c.typer;
    EXPECT_EQ(s->rate, c.rate) << c.typer;
    EXPECT_EQ(s->sound, c.sound) << c.typer;
    // Compared with a small tolerance, since a product such as 14.4 has no exact binary form.
    EXPECT_DOUBLE_EQ(s->cell * text::cell_scale(s->font), c.cell_after) << c.typer;
    EXPECT_EQ(s->line, c.line) << c.typer;
    EXPECT_EQ(s->mode, c.mode) << c.typer;
    EXPECT_EQ(s->colour, c.colour) << c.typer;
    EXPECT_EQ(s->yoffset, c.yoff) << c.typer;
  }
  // Numbers without a style, whether gaps between rows, negative or zero, give an empty result and
  // no fallback style.
  for (int none : {0, 16, 9, 34, 100, -1}) EXPECT_FALSE(text::style_of(none, {})) << none;
  // The voice of style 35 depends on the two flags: 9 with neither, 72 with the first alone, and
  // 96 with both, so the second takes precedence.
  EXPECT_EQ(text::style_of(35, {})->sound, 9);
  EXPECT_EQ(text::style_of(35, {true, false})->sound, 72);
  EXPECT_EQ(text::style_of(35, {true, true})->sound, 96) << "the dog wins";
}

TEST(StyleTable, StyleSwitches) {
  // The worlds differ from `dark` in one or two fields, so a changed result can be traced to them.
  text::SwitchWorld light{false, false, false, 165}, dark{true, false, false, 165}, battle{true, true, false, 165},
      late{true, false, false, 240}, f30{true, false, true, 165}, f30b{true, true, true, 165};
  struct Case {
    char32_t letter;
    int light, dark, battle;
  } cases[] = {
      {U'0', 5, 6, 4},    {U'1', 2, 2, 2},    {U'A', 18, 18, 18}, {U'a', 20, 20, 20}, {U'N', 12, 12, 12},
      {U'n', 23, 23, 23}, {U'B', 13, 13, 13}, {U'S', 10, 30, 47}, {U'R', 31, 31, 45}, {U'L', 32, 32, 46},
      {U'X', 40, 40, 40}, {U'r', 55, 55, 55}, {U'T', 7, 7, 7},    {U'J', 35, 35, 35}, {U'K', 36, 36, 48},
  };
  for (const Case& c : cases) {
    // The cast only serves the failure message; the letters are all ASCII, so nothing is lost.
    EXPECT_EQ(text::style_switch(c.letter, light), c.light) << char(c.letter);
    EXPECT_EQ(text::style_switch(c.letter, dark), c.dark) << char(c.letter);
    EXPECT_EQ(text::style_switch(c.letter, battle), c.battle) << char(c.letter);
  }
  // K depends on the last field as well: the same dark world gives 36 at 165 and 33 at 240.
  EXPECT_EQ(text::style_switch(U'K', late), 33);
  // With the third flag set, R gives 6 in and out of battle, in place of 45 and 31.
  EXPECT_EQ(text::style_switch(U'R', f30), 6);
  EXPECT_EQ(text::style_switch(U'R', f30b), 6);
  EXPECT_FALSE(text::style_switch(U'Z', dark));
  // 0 is what char_at returns past the end of a text, so a switch code cut off there selects no
  // style.
  EXPECT_FALSE(text::style_switch(0, dark));
}
