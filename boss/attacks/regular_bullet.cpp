/*
 * Makes the plain attack bullets, clears them away and lands their hits. shoot sets one going with
 * its flight and picture; from then on its step just checks whether it has left the view. The
 * permanent kind has no such check and deals its damage on user event 5.
 */
#include "boss/attacks/regular_bullet.h"

#include "battle/combat/hero_damage.h"
#include "battle/soul/bullet_inherit.h"
#include "battle/soul/heart.h"
#include "engine/runtime.h"
#include "engine/sprite.h"

namespace boss {

void RegularBullet::on_create() {
  damage = 124;
  target = 0;
  grazepoints = 5;
  timepoints = 5;
  grazed = 0;
  active = 1;
  // Nothing to fly at: a bullet made after the soul has gone never shows.
  if (!eng::rt().exists<battle::Heart>()) eng::rt().destroy(this);
}

void RegularBullet::on_step() {
  if (wall_destroy != 1) return;
  // With the view at 0, 0 a bullet lasts while x is within -40 to 680 and y within -40 to 520, the
  // limits included.
  const eng::View& v = eng::rt().view;
  if (x < v.x - kMargin || x > v.x + 640 + kMargin || y < v.y - kMargin || y > v.y + 480 + kMargin)
    eng::rt().destroy(this);
}

void RegularBullet::fields(eng::FieldSink& f) const {
  CollideBullet::fields(f);
  f("wall_destroy", wall_destroy);
}

void RegularBulletPermanent::on_user(int n) {
  if (n != 5 || active != 1) return;
  if (target == 3) battle::damage_all(*this);
  else battle::damage_hero(*this);
}

RegularBullet* shoot(const battle::BulletParent& from, double x, double y, const char* sprite, double dir, double spd) {
  RegularBullet* b = eng::rt().create<RegularBullet>(x, y);
  // The picture and flight are set after the inherit, so they hold whatever `from` hands on.
  battle::bullet_inherit_one(from, *b);
  b->sprite_index = eng::sprite_find(sprite);
  b->motion_set(dir, spd);
  b->image_angle = b->direction();
  return b;
}

}  // namespace boss
