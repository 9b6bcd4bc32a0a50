#pragma once
// What the patterns read of the arena: the bullet box, the soul, the view; and the two
// things nearly every bullet does: aim at a point, leave a fading copy.
#include <optional>

#include "engine/instance.h"

namespace boss {

struct Point {
  double x, y;
};

bool hard();
// The centre of the bullet box, when there is one.
std::optional<Point> box_centre();
// Its bounding box (left, top, right, bottom), when there is one.
struct Rect {
  double l, t, r, b;
};
std::optional<Rect> box_rect();
// The box's x, or the middle of the view when there is no box.
double box_x_or_middle();
// The soul's centre: its position + (8, 8).
std::optional<Point> soul_centre();
// Points `b` at `p` with speed `spd`; its picture turns with it.
void aim(eng::Instance& b, Point p, double spd);
// A fading still copy of `self` at opacity `alpha`.
void trail(eng::Instance& self, double alpha);

}  // namespace boss
