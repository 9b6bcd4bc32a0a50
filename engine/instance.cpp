/*
 * Keeps an instance's two views of its motion, speed with direction and hspeed with vspeed, in
 * step. Each setter changes one view and rebuilds the other through a sync function.
 * apply_motion() then uses both views to move the instance by one step.
 */
#include "engine/instance.h"

#include <cmath>

#include "engine/gfx.h"
#include "engine/mathx.h"

namespace eng {

void Instance::draw_self() const {
  if (sprite_index < 0) return;
  draw_sprite_ext(sprite_index, image_index, x, y, image_xscale, image_yscale, image_angle, image_blend, image_alpha);
}

void Instance::sync_from_hv() {
  speed_ = std::hypot(hspeed_, vspeed_);
  // A stopped instance keeps its last direction, so a later set_speed() resumes that way.
  if (hspeed_ != 0 || vspeed_ != 0) direction_ = point_direction(0, 0, hspeed_, vspeed_);
}
void Instance::sync_from_sd() {
  hspeed_ = lengthdir_x(speed_, direction_);
  vspeed_ = lengthdir_y(speed_, direction_);
}

void Instance::set_speed(double s) {
  speed_ = s;
  sync_from_sd();
}
void Instance::set_direction(double d) {
  d = std::fmod(d, 360.0);
  // fmod keeps the sign: -450 becomes -90, then 270.
  if (d < 0) d += 360;
  direction_ = d;
  sync_from_sd();
}
void Instance::set_hspeed(double h) {
  hspeed_ = h;
  sync_from_hv();
}
void Instance::set_vspeed(double v) {
  vspeed_ = v;
  sync_from_hv();
}
void Instance::motion_set(double dir, double spd) {
  // Stored first, because set_direction() rebuilds hspeed and vspeed from it.
  speed_ = spd;
  set_direction(dir);
}
void Instance::motion_add(double dir, double spd) {
  hspeed_ += lengthdir_x(spd, dir);
  vspeed_ += lengthdir_y(spd, dir);
  sync_from_hv();
}
void Instance::move_towards_point(double tx, double ty, double spd) { motion_set(point_direction(x, y, tx, ty), spd); }

void Instance::apply_motion() {
  if (friction != 0 && speed_ != 0) {
    double s = speed_;
    double ns = s > 0 ? s - friction : s + friction;
    if ((s > 0 && ns < 0) || (s < 0 && ns > 0)) ns = 0;
    speed_ = ns;
    sync_from_sd();
  }
  if (gravity != 0) motion_add(gravity_direction, gravity);
  xprevious = x;
  yprevious = y;
  x += hspeed_;
  y += vspeed_;
}

}  // namespace eng
