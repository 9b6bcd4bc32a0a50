// Primitives: each becomes a set of contours in target pixels, filled once.
#include <algorithm>
#include <cmath>

#include "engine/gfx.h"
#include "engine/gfx_state.h"
#include "engine/mathx.h"

namespace eng {
namespace {
using raster::Affine;
using raster::Contour;
using raster::Pt;

// The points are mapped one by one in the order given, so a mirroring transform flips the winding;
// that is why callers run oriented() on the result and not on the world points.
Contour to_target(std::initializer_list<Pt> world) {
  Affine m = gfx::to_target();
  Contour c;
  for (const Pt& p : world) c.push_back({m.x(p.x, p.y), m.y(p.x, p.y)});
  return c;
}

// Shoelace sum, twice the enclosed area; only its sign is used. The modulo joins the last point
// back to the first.
double signed_area(const Contour& c) {
  double a = 0;
  for (size_t i = 0; i < c.size(); ++i) {
    const Pt& p = c[i];
    const Pt& q = c[(i + 1) % c.size()];
    a += p.x * q.y - q.x * p.y;
  }
  return a;
}

// Every contour of an outline turned the same way, so the non-zero rule unites them.
Contour oriented(Contour c, bool positive) {
  if ((signed_area(c) > 0) != positive) std::reverse(c.begin(), c.end());
  return c;
}

raster::Paint current_paint() { return raster::Paint::solid(draw_get_colour(), raster::alpha_255(draw_get_alpha())); }

// `local` takes target pixels to the paint's unit square and matters only to a gradient. Without a
// target nothing is drawn.
void fill(const std::vector<Contour>& shape, const raster::Paint& p, const Affine& local = {}) {
  if (Image* t = gfx::target()) raster::fill(*t, shape, p, local);
}

// A line through pixel centres with square ends, as a quad in world coordinates.
Contour line_quad(double x1, double y1, double x2, double y2, double w) {
  // Whole coordinates name pixels, so half a pixel moves both ends to pixel centres. A line from
  // (2, 5) to (6, 5) of width 1 runs from 2.5 to 6.5, and the square ends stretch it to 2..7 by
  // 5..6: pixels 2 to 6 of row 5.
  x1 += 0.5;
  y1 += 0.5;
  x2 += 0.5;
  y2 += 0.5;
  double dx = x2 - x1, dy = y2 - y1, len = std::hypot(dx, dy);
  double h = std::max(w, 0.0) / 2;
  // A line of no length has no direction; taking the x axis makes it a square of side w.
  double ux = 1, uy = 0;
  if (len > 0) {
    ux = dx / len;
    uy = dy / len;
  }
  double nx = -uy * h, ny = ux * h, ex = ux * h, ey = uy * h;
  return oriented(to_target({{x1 - ex + nx, y1 - ey + ny},
                             {x2 + ex + nx, y2 + ey + ny},
                             {x2 + ex - nx, y2 + ey - ny},
                             {x1 - ex - nx, y1 - ey - ny}}),
                  true);
}

Contour circle(double cx, double cy, double r, int n, bool positive) {
  Affine m = gfx::to_target();
  Contour c;
  for (int i = 0; i < n; ++i) {
    double a = 2 * kPi * i / n;
    double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
    c.push_back({m.x(x, y), m.y(x, y)});
  }
  return oriented(c, positive);
}

void rectangle(double x1, double y1, double x2, double y2, bool outline, const raster::Paint& p) {
  // Both corners are inclusive and may come in either order: the far sides get one pixel more, so
  // x1 = x2 = 3 covers 3..4. draw_point relies on this.
  double l = std::min(x1, x2), r = std::max(x1, x2) + 1, t = std::min(y1, y2), b = std::max(y1, y2) + 1;
  const Affine m = gfx::to_target();
  // An outline two pixels wide or high has no inside left, so it is filled whole; at three, a hole
  // of one pixel remains.
  const bool ring = outline && r - l > 2 && b - t > 2;
  if (!ring && !p.gradient() && m.b == 0 && m.c == 0) {
    // Sides along the axes on the target too (a view turned by no angle): straight to rows.
    if (Image* target = gfx::target()) raster::fill_box(*target, {m.x(l, t), m.y(l, t)}, {m.x(r, b), m.y(r, b)}, p);
    return;
  }
  std::vector<Contour> shape{oriented(to_target({{l, t}, {r, t}, {r, b}, {l, b}}), true)};
  // Turned against the outer contour, the inner one brings the winding number to zero and so cuts
  // the hole.
  if (ring)
    shape.push_back(oriented(to_target({{l + 1, t + 1}, {r - 1, t + 1}, {r - 1, b - 1}, {l + 1, b - 1}}), false));
  // Gradient coordinates: target pixels back to the rectangle's unit square.
  Affine local;
  if (p.gradient()) {
    Affine unit = gfx::to_target() * Affine::translate(l, t) * Affine::scale(r - l, b - t);
    // A transform that flattens the rectangle has no inverse, and nothing is drawn.
    if (!unit.invert(local)) return;
  }
  fill(shape, p, local);
}
}  // namespace

void draw_point(double x, double y) { rectangle(x, y, x, y, false, current_paint()); }

void draw_line(double x1, double y1, double x2, double y2) { draw_line_width(x1, y1, x2, y2, 1); }

void draw_line_width(double x1, double y1, double x2, double y2, double w) {
  fill({line_quad(x1, y1, x2, y2, w)}, current_paint());
}

void draw_rectangle(double x1, double y1, double x2, double y2, bool outline) {
  rectangle(x1, y1, x2, y2, outline, current_paint());
}

// The colours go clockwise from the top left of the sorted rectangle, so swapping the corners does
// not move them. Opacity is the current one.
void draw_rectangle_colour(double x1, double y1, double x2, double y2, uint32_t c1, uint32_t c2, uint32_t c3,
                           uint32_t c4, bool outline) {
  raster::Paint p = current_paint();
  p.c[0] = c1 & 0xFFFFFF;
  p.c[1] = c2 & 0xFFFFFF;
  p.c[2] = c3 & 0xFFFFFF;
  p.c[3] = c4 & 0xFFFFFF;
  rectangle(x1, y1, x2, y2, outline, p);
}

void draw_circle(double x, double y, double r, bool outline) {
  // Written this way round, the test turns away NaN as well as negative radii.
  if (!(r >= 0)) return;
  double px, py, qx, qy;
  transform_point(0, 0, px, py);
  transform_point(r, 0, qx, qy);
  // Four sides for each target pixel of radius: 10 pixels give 40, 3 give the least, 24, and 90 or
  // more give 360.
  int n = int(std::clamp(std::hypot(qx - px, qy - py) * 4, 24.0, 360.0));
  std::vector<Contour> shape{circle(x + 0.5, y + 0.5, r + 0.5, n, true)};
  // The ring lies half a pixel to each side of r. Below a radius of 1 the disc stays whole.
  if (outline && r >= 1) shape.push_back(circle(x + 0.5, y + 0.5, r - 0.5, n, false));
  fill(shape, current_paint());
}

void draw_triangle(double x1, double y1, double x2, double y2, double x3, double y3, bool outline) {
  if (!outline) {
    Image* target = gfx::target();
    if (!target) return;
    const Affine m = gfx::to_target();
    auto at = [&](double x, double y) { return Pt{m.x(x + 0.5, y + 0.5), m.y(x + 0.5, y + 0.5)}; };
    const Pt corners[] = {at(x1, y1), at(x2, y2), at(x3, y3)};
    raster::fill_polygon(*target, corners, 3, current_paint());
    return;
  }
  // One fill for all three sides, so a translucent paint is not laid twice where they meet at the
  // corners.
  fill({line_quad(x1, y1, x2, y2, 1), line_quad(x2, y2, x3, y3, 1), line_quad(x3, y3, x1, y1, 1)}, current_paint());
}

}  // namespace eng
