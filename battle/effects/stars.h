#pragma once
// The stars a sparkle effect scatters: still props (core Markers) that the effect keeps by
// handle, turns and fades, and removes when it ends.
#include <vector>

#include "engine/instance.h"

namespace core {
class Marker;
}

namespace battle {

struct StarList {
  std::vector<eng::Id> stars;

  // A star at twice its size, over-bright (alpha 2) so it stays solid for its first fades,
  // animating at a quarter frame per step.
  core::Marker* add(int sprite, double x, double y);
  // Every live star turns by `degrees` and loses 0.1 alpha; one at 0 or below goes.
  void turn_and_fade(double degrees);
  void clear();
};

}  // namespace battle
