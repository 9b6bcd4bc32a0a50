/*
 * Steers four hearts from an invisible centre. The centre alone has a speed; the hearts are placed
 * round it by hand each step, from an angle and a radius that grow with the step count.
 */
#include "boss/attacks/heart_bomb_blast.h"

#include "boss/attacks/attack_geometry.h"
#include "boss/attacks/regular_bullet.h"
#include "engine/mathx.h"
#include "engine/runtime.h"
#include "engine/sprite.h"

namespace boss {

void HeartBombBlast::on_create() {
  active = 0;
  // Never drawn; the heart's shape is what a graze of the centre touches.
  visible = false;
  sprite_index = eng::sprite_find("spr_heartbullet");
}

void HeartBombBlast::on_step() {
  eng::Runtime& r = eng::rt();
  const bool hard = boss::hard();
  // Waiting for the first step lets the maker finish setting up the blast before the hearts are
  // shot from it.
  if (made == 0) {
    for (eng::Id& h : heart) {
      RegularBullet* b = boss::shoot(*this, x, y, "spr_heartbullet", 0, 0);
      b->image_angle = 0;
      if (hard) b->image_xscale = b->image_yscale = 0.75;
      h = b->id;
    }
    made = 1;
  }
  pausetimer += 1;
  if (pausetimer == 10 && con == 0) {
    // Aimed once, with no homing; without a soul on this step the centre stays where it is.
    if (auto soul = boss::soul_centre()) motion_set(eng::point_direction(x, y, soul->x, soul->y), hard ? 5 : 7);
    con = 1;
  }
  siner += 1;
  // Full size takes 10 steps in normal mode, just as the flight starts, and 15 in hard mode.
  if (maxlength < (hard ? 60 : 40)) maxlength += 4;
  for (int i = 0; i < kHearts; ++i) {
    eng::Instance* h = r.find(heart[i]);
    // A heart that is gone leaves its corner empty and the others keep their places, 90 degrees
    // apart.
    if (!h) continue;
    h->x = x + eng::lengthdir_x(maxlength, 3 * siner + 90 * i);
    h->y = y + eng::lengthdir_y(maxlength, 3 * siner + 90 * i);
    if (hard) boss::trail(*h, 0.3);
  }
}

void HeartBombBlast::fields(eng::FieldSink& f) const {
  BulletParent::fields(f);
  f("made", made);
  f("pausetimer", pausetimer);
  f("con", con);
  f("siner", siner);
  f("maxlength", maxlength);
  for (int i = 0; i < kHearts; ++i) {
    static const char* const kNames[kHearts] = {"heart0", "heart1", "heart2", "heart3"};
    f.handle(kNames[i], heart[i]);
  }
}

}  // namespace boss
