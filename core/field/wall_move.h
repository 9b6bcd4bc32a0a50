#pragma once
// The leader's planned move against walls: corner sliding, then shortening one pixel at a time.
#include <functional>

namespace core {

struct WallMove {
  double x = 0, y = 0;    // position; a corner slide moves it at once
  double px = 0, py = 0;  // the planned move, shortened until it is free
  bool hmeet = false, vmeet = false, dmeet = false;
};

struct HeldDirs {
  bool left = false, right = false, up = false, down = false;
};

// The smallest corner slide: 1 px (the leader), or any part of a pixel left of a fractional
// speed (the battle soul, whose speed patterns may set to fractions).
enum class SlideFloor { one, above_zero };

// `free_at(x, y)`: the mover's shape placed at (x, y) meets no wall. `wspeed` bounds the slide.
void resolve_walls(WallMove& m, double wspeed, const HeldDirs& held, const std::function<bool(double, double)>& free_at,
                   SlideFloor floor = SlideFloor::one);

}  // namespace core
