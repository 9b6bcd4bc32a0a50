#pragma once
// Which picture shows face id `fc` in expression `fe`, and where it stands from the portrait's
// position (offsets in light-world pixels; the dark world doubles them).
#include <optional>

namespace dialogue {

struct PortraitPick {
  int sprite;  // sprite number
  double frame;
  double dx, dy;
};

// Nothing for a face id without a portrait. `mouth` is 0 shut, 1 open; `flag29` and `flag30`
// choose the portrait variants of faces 1 and 2.
std::optional<PortraitPick> portrait(double fc, double fe, double mouth, double flag29, double flag30);

}  // namespace dialogue
