/*
 * Fades a diamond in over its first working draws, then lets gravity carry it up or down until it
 * leaves the view. Motion is set from Draw and applied by the engine between draws, so a value set
 * here shows on the next frame.
 */
#include "boss/attacks/d_bullet_vert.h"

#include "battle/soul/heart.h"
#include "boss/attacks/attack_geometry.h"
#include "engine/gfx.h"
#include "engine/mathx.h"
#include "engine/runtime.h"
#include "engine/sprite.h"
#include "engine/system.h"

namespace boss {

void DBulletVert::on_create() {
  eng::Runtime& r = eng::rt();
  damage = 124;
  target = 0;
  grazepoints = 5;
  timepoints = 5;
  active = 0;
  image_alpha = 0;
  image_speed = 0;
  sprite_index = eng::sprite_find("spr_diamondbullet_vert");
  if (boss::hard()) image_xscale = image_yscale = 0.85;
  // A maker may ask for a place outside the view; the diamond still starts 20 to 460 px from its
  // top.
  y = eng::clamp(y, r.view.y + kTop, r.view.y + kBottom);
  if (!r.exists<battle::Heart>()) r.destroy(this);
}

// A vertical speed with an acceleration (positive pulls down).
void DBulletVert::set_vertical(double vspeed, double accel) {
  set_hspeed(0);
  set_vspeed(vspeed);
  gravity = std::abs(accel);
  gravity_direction = accel >= 0 ? 270 : 90;
}

void DBulletVert::on_draw() {
  eng::Runtime& r = eng::rt();
  if (dont == 1) {
    dont = 0;
    return;
  }
  const bool hard = boss::hard();
  if (active == 0) {
    // The halo shrinks from 3 times the size to 1 as opacity goes from 0 to 1, while the diamond
    // below shrinks from 2 times to 1.
    const double halo = 3 - 2 * image_alpha;
    eng::draw_sprite_ext(sprite_index, image_index, x, y, halo * image_xscale, halo * image_yscale, image_angle,
                         image_blend, image_alpha);
    if (!eng::approx_ge(image_alpha, 1)) {
      // Each fading draw sets the speed afresh, so the pull builds up only once the fade is over.
      // In normal mode a type 1 diamond then sinks at 3, slows by 0.5 a frame, and turns upwards
      // after about 6 frames.
      image_alpha += 0.1;
      if (hard) set_vertical(-12, 0.25);
      else set_vertical(3, -0.5);
    } else {
      if (type == 0) {
        auto soul = boss::soul_centre();
        if (soul && soul->y < y) set_vertical(1, -0.2);
        else set_vertical(-2, 1);
      }
      active = 1;
    }
  }
  const double grow = 2 - image_alpha;
  eng::draw_sprite_ext(sprite_index, image_index, x, y, grow * image_xscale, grow * image_yscale, image_angle,
                       image_blend, eng::clamp(image_alpha, 0, 1));
  if (type == 0 && speed() > kMaxSpeed) set_speed(kMaxSpeed);
  if (!hard) {
    if (y > r.view.y + 500) r.destroy(this);
  } else {
    boss::trail(*this, 0.3);
  }
  if (y < r.view.y - 20) r.destroy(this);
}

void DBulletVert::fields(eng::FieldSink& f) const {
  BulletParent::fields(f);
  f("type", type);
  f("dont", dont);
}

}  // namespace boss
