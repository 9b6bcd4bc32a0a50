/*
 * Moves one carousel horse without using its speed. Two counters drive it: `siner` gives the place
 * on the circle, hence x, the width and whether the horse is in front, while `vsin` gives the bob.
 * The maker sets both after creation, so they decide the horse's place in its row.
 */
#include "boss/attacks/carousel_bullet.h"

#include <cmath>

#include "boss/attacks/attack_geometry.h"
#include "engine/mathx.h"
#include "engine/sprite.h"
#include "engine/system.h"

namespace boss {

void CarouselBullet::on_create() {
  damage = 124;
  target = 0;
  grazepoints = 10;
  timepoints = 10;
  active = 0;
  image_xscale = image_yscale = 2;
  image_alpha = 0;
  image_speed = 0;
  sprite_index = eng::sprite_find("spr_carouselhorse");
}

void CarouselBullet::on_step() {
  const bool hard = boss::hard();
  if (hard) boss::trail(*this, 0.25 * image_alpha);
  // Steps 0 to 25 make 26 additions of 0.04, so opacity ends at 1.04; the depth test below can
  // still clear `active` in the same step.
  if (t <= kFadeSteps) {
    image_alpha += 0.04;
    if (t == kFadeSteps) active = 1;
  }
  if (t == 0) set_hspeed(0);
  t += 1;
  siner += sinspeed;
  const double p = std::sin(siner / 20);
  const double q = std::sin((siner - 1) / 20);
  const double s = p - q;  // positive on the back half of the turn
  if (auto box = boss::box_centre()) x = hard && backwards == 1 ? box->x + kRadius * p : box->x - kRadius * p;
  // The difference peaks near 1/20, so 50 * s reaches about 2.5 and is held at 2; it passes
  // through 0 at the ends of the swing, where the horse turns round.
  image_xscale = eng::clamp(50 * s, -2, 2);
  if (s > 0) {
    depth = kBackDepth;
    active = 0;
    image_blend = kBackTint;
  } else if (s < 0) {
    depth = 0;
    if (eng::approx_ge(image_alpha, 1)) active = 1;
    image_blend = 0xFFFFFF;
  }
  vsin += 1;
  y += (altmode == 1 ? -3.5 : 3.5) * std::sin(vsin / 10);
}

void CarouselBullet::fields(eng::FieldSink& f) const {
  BulletParent::fields(f);
  f("siner", siner);
  f("sinspeed", sinspeed);
  f("vsin", vsin);
  f("altmode", altmode);
  f("backwards", backwards);
  f("t", t);
}

}  // namespace boss
