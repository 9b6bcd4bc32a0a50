#pragma once
// The text styles: what `texttype` applies for each `typer`, and the "\T" style switches.
#include <optional>

namespace text {

struct Style {
  int font;
  long colour;
  int yoffset;  // added to the writer's y for the text origin
  int rate;     // frames per reveal step
  int sound;    // voice sound number
  double cell;  // cell width before the font's scaling
  int line;     // line height
  int mode;     // drawing mode 0 to 3
};

struct StyleWorld {
  bool zorbo_mod = false;
  bool dodiz_mode = false;
};

// The style of a typer, or nothing for ids that leave the style in force (0, 16, unknown).
std::optional<Style> style_of(int typer, const StyleWorld& w);

// The font's cell-width factor applied after `textsetup`.
double cell_scale(int font);

struct SwitchWorld {
  bool dark = true;  // darkzone 1
  bool fighting = false;
  bool flag30 = false;  // flag[30] is 1
  double plot = 165;
};

// The typer that "\T" and a letter selects, or nothing for a letter the table lacks.
std::optional<int> style_switch(char32_t letter, const SwitchWorld& w);

}  // namespace text
