/*
 * Maps a typer to its text style and a switch letter to a typer, by linear search through constant
 * tables. Rows that depend on the state of the world are settled from the structs the caller
 * passes in, so no globals are read here. The two lookups chain: a writer's "\T" code gets a typer
 * from style_switch(), stores it, and applies the row style_of() finds for it. Every typer the
 * switches yield has a row in kStyles; a new switch needs one too, or the style will not change.
 */
#include "core/text/styles.h"

#include "core/colours.h"

namespace text {
namespace {

using namespace core::colours;

struct StyleRow {
  // The lookup key. The first match wins, so a number listed twice would hide its later row.
  int typer;
  Style s;
};

// font, colour, y offset, rate, voice, cell, line, mode
constexpr StyleRow kStyles[] = {
    {1, {0, kWhite, 0, 1, 3, 8, 18, 0}},     {2, {0, kWhite, 0, 2, 48, 8, 18, 0}},
    {3, {0, kWhite, 0, 2, 3, 8, 18, 1}},     {4, {1, kWhite, 0, 1, 3, 16, 28, 1}},
    {5, {0, kWhite, 0, 1, 3, 8, 18, 0}},     {6, {1, kWhite, 0, 1, 3, 16, 36, 1}},
    {7, {0, kWhite, 0, 1, 12, 8, 18, 0}},    {8, {0, kWhite, 0, 2, 12, 8, 18, 0}},
    {10, {0, kWhite, 0, 1, 4, 8, 18, 0}},    {11, {0, kWhite, 0, 1, 4, 8, 18, 0}},
    {12, {0, kWhite, 0, 1, 5, 8, 18, 0}},    {13, {0, kWhite, 0, 1, 6, 8, 18, 0}},
    {14, {5, kWhite, 0, 1, 72, 8, 18, 0}},   {15, {0, kWhite, 0, 1, 3, 8, 18, 0}},
    {17, {0, kWhite, 0, 1, 3, 8, 18, 0}},    {18, {0, kWhite, 0, 1, 0, 8, 18, 0}},
    {19, {0, kWhite, 0, 1, 3, 8, 18, 0}},    {20, {0, kWhite, 0, 1, 11, 8, 18, 0}},
    {21, {0, kWhite, 0, 1, 11, 8, 18, 0}},   {22, {3, kWhite, 7, 1, 11, 6, 18, 0}},
    {23, {3, kWhite, 7, 1, 5, 6, 18, 0}},    {30, {1, kWhite, 0, 1, 4, 16, 36, 1}},
    {31, {1, kWhite, 0, 1, 5, 16, 36, 1}},   {32, {1, kWhite, 0, 1, 10, 16, 36, 1}},
    {33, {1, kWhite, 0, 1, 61, 16, 36, 1}},  {35, {1, kWhite, 0, 1, 9, 16, 36, 1}},
    {36, {1, kWhite, 0, 1, 48, 16, 36, 1}},  {37, {1, kWhite, 0, 3, 4, 18, 36, 1}},
    {40, {0, kWhite, 0, 2, 48, 8, 18, 0}},   {41, {0, kWhite, 0, 3, 48, 8, 18, 0}},
    {42, {1, kWhite, 0, 2, 48, 16, 36, 1}},  {45, {1, kWhite, 0, 1, 5, 16, 28, 1}},
    {46, {1, kWhite, 0, 1, 10, 16, 28, 1}},  {47, {1, kWhite, 0, 1, 4, 16, 28, 1}},
    {48, {1, kWhite, 0, 1, 61, 16, 28, 1}},  {50, {2, 0, 0, 1, 3, 9, 20, 0}},
    {51, {1, kWhite, 0, 10, 3, 16, 36, 1}},  {52, {1, kWhite, 0, 4, 3, 16, 36, 1}},
    {53, {2, 0, 0, 1, 4, 9, 20, 0}},         {54, {2, 0, 0, 2, 4, 9, 20, 0}},
    {55, {0, kWhite, 0, 1, 8, 8, 18, 0}},    {60, {0, kWhite, 0, 8, 48, 8, 18, 0}},
    {666, {0, kWhite, 0, 4, 48, 12, 20, 2}}, {667, {0, kWhite, 0, 2, 48, 12, 20, 2}},
    {999, {0, kWhite, 0, 4, 145, 8, 18, 3}},
};

// The boss's style speaks with the voice of the mode it is in.
constexpr int kBossStyle = 35;

struct SwitchRow {
  char32_t letter;
  // Outside battle style_switch() picks the typer for 0, S, R and K itself, so this column counts
  // only for the other letters.
  int field;   // outside battle
  int battle;  // while fighting
};

// Rows whose value also depends on the world or on flags are settled in style_switch().
constexpr SwitchRow kSwitches[] = {
    {U'0', 0, 4},   {U'1', 2, 2},   {U'A', 18, 18}, {U'a', 20, 20}, {U'N', 12, 12},
    {U'n', 23, 23}, {U'B', 13, 13}, {U'S', 0, 47},  {U'R', 31, 45}, {U'L', 32, 46},
    {U'X', 40, 40}, {U'r', 55, 55}, {U'T', 7, 7},   {U'J', 35, 35}, {U'K', 0, 48},
};

}  // namespace

std::optional<Style> style_of(int typer, const StyleWorld& w) {
  for (const StyleRow& r : kStyles) {
    if (r.typer != typer) continue;
    Style s = r.s;
    // Only the voice varies. dodiz_mode wins when both flags are set.
    if (typer == kBossStyle) s.sound = w.dodiz_mode ? 96 : w.zorbo_mod ? 72 : 9;
    return s;
  }
  // texttype() then keeps the writer's font, colour and spacing as they were.
  return std::nullopt;
}

// Multiplied by a style's cell this gives the pen step: 8 in font 0 becomes 12, 9 in font 2
// becomes 14.4, 16 in font 1 becomes 26.
double cell_scale(int font) {
  switch (font) {
    case 0: return 12.0 / 8.0;
    case 2: return 12.0 / 7.5;
    default: return 13.0 / 8.0;
  }
}

std::optional<int> style_switch(char32_t letter, const SwitchWorld& w) {
  for (const SwitchRow& r : kSwitches) {
    if (r.letter != letter) continue;
    // In battle darkness and plot play no part; only R still looks at flag30, which turns its 45
    // into 6.
    if (w.fighting) return (letter == U'R' && w.flag30) ? 6 : r.battle;
    switch (letter) {
      case U'0': return w.dark ? 6 : 5;
      case U'S': return w.dark ? 30 : 10;
      case U'R': return w.flag30 ? 6 : 31;
      // The limit itself belongs to the later style: plot 234 gives 36, plot 235 gives 33.
      case U'K': return w.plot < 235 ? 36 : 33;
      default: return r.field;
    }
  }
  return std::nullopt;
}

}  // namespace text
