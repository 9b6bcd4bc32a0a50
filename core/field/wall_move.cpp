#include "core/field/wall_move.h"

namespace core {

namespace {
double toward_zero(double v) { return v > 0 ? (v >= 1 ? v - 1 : 0) : (v <= -1 ? v + 1 : 0); }

// The sideways nudge that lets a blocked move pass a corner: the largest g up to `wspeed`
// for which the move fits when shifted by -g (tried first) or +g; 0 when none fits.
double corner_nudge(double wspeed, bool may_minus, bool may_plus, SlideFloor floor,
                    const std::function<bool(double)>& fits_shifted) {
  for (double g = wspeed; floor == SlideFloor::one ? g >= 1 : g > 0; g -= 1) {
    if (may_minus && fits_shifted(-g)) return -g;
    if (may_plus && fits_shifted(g)) return g;
  }
  return 0;
}
}  // namespace

void resolve_walls(WallMove& m, double wspeed, const HeldDirs& held, const std::function<bool(double, double)>& free_at,
                   SlideFloor floor) {
  if (!free_at(m.x + m.px, m.y + m.py)) m.dmeet = true;

  if (!free_at(m.x + m.px, m.y)) {
    // Upward first unless down is held, then downward unless up is held.
    double g =
        corner_nudge(wspeed, !held.down, !held.up, floor, [&](double d) { return free_at(m.x + m.px, m.y + d); });
    if (g != 0) {
      m.y += g;
      m.py = 0;
    }
    m.hmeet = true;
    while (m.px != 0 && !free_at(m.x + m.px, m.y)) m.px = toward_zero(m.px);
  }

  if (!free_at(m.x, m.y + m.py)) {
    // Leftward first unless right is held, then rightward unless left is held.
    double g =
        corner_nudge(wspeed, !held.right, !held.left, floor, [&](double d) { return free_at(m.x + d, m.y + m.py); });
    if (g != 0) {
      m.x += g;
      m.px = 0;
    }
    m.vmeet = true;
    while (m.py != 0 && !free_at(m.x, m.y + m.py)) m.py = toward_zero(m.py);
  }

  if (!free_at(m.x + m.px, m.y + m.py)) {
    m.dmeet = true;
    while ((m.px != 0 || m.py != 0) && !free_at(m.x + m.px, m.y + m.py)) {
      m.px = toward_zero(m.px);
      m.py = toward_zero(m.py);
    }
  }
}

}  // namespace core
