/*
 * Gives attacks the positions they aim from and at, read afresh from the first box or soul
 * instance at each call. Without an instance the optionals are empty, so callers must test them or
 * use the fallback.
 */
#include "boss/attacks/attack_geometry.h"

#include "battle/base/families.h"
#include "battle/soul/heart.h"
#include "core/effects/afterimage.h"
#include "core/globals.h"
#include "engine/mathx.h"
#include "engine/runtime.h"

namespace boss {

bool hard() { return core::g().hard_mode == 1; }

std::optional<Point> box_centre() {
  eng::Instance* b = eng::rt().first<battle::BattleSolid>();
  if (!b) return std::nullopt;
  return Point{b->x, b->y};
}

std::optional<Rect> box_rect() {
  eng::Instance* b = eng::rt().first<battle::BattleSolid>();
  if (!b) return std::nullopt;
  eng::Runtime::Box bb = eng::rt().bbox(*b);
  // A box instance can exist and still have no valid bounds.
  if (!bb.valid) return std::nullopt;
  return Rect{bb.l, bb.t, bb.r, bb.b};
}

double box_x_or_middle() {
  if (auto c = box_centre()) return c->x;
  return eng::rt().view.x + 320;
}

std::optional<Point> soul_centre() {
  eng::Instance* h = eng::rt().first<battle::Heart>();
  if (!h) return std::nullopt;
  return Point{h->x + 8, h->y + 8};
}

void aim(eng::Instance& b, Point p, double spd) {
  b.motion_set(eng::point_direction(b.x, b.y, p.x, p.y), spd);
  // Read back after motion_set, so the picture turns to the direction just set.
  b.image_angle = b.direction();
}

void trail(eng::Instance& self, double alpha) {
  core::Afterimage* a = core::afterimage_spawn(self);
  a->image_alpha = alpha;
}

}  // namespace boss
