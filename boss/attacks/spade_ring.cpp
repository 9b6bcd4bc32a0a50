/*
 * Runs a ring of spades from one step counter, t. Step 0 makes the spades and stores their ids,
 * steps 1 to 15 brake them and fade them in, and from then on release lets them go in list order.
 * The ring destroys itself with the last release, while the spades fly on as instances of their
 * own.
 */
#include "boss/attacks/spade_ring.h"

#include "battle/soul/bullet_inherit.h"
#include "battle/soul/collide_bullet.h"
#include "boss/attacks/attack_geometry.h"
#include "core/globals.h"
#include "engine/mathx.h"
#include "engine/runtime.h"
#include "engine/sprite.h"
#include "engine/system.h"

namespace boss {

void SpadeRing::on_create() {
  active = 0;
  startang = boss::hard() ? static_cast<double>(eng::irandom_range(-8, 8)) : eng::random(360);
}

void SpadeRing::make_spades() {
  const boss::Point c = boss::box_centre().value_or(boss::Point{x, y});
  // A maker's count is taken as a whole number of spades, none below zero.
  const int n = maxspade > 0 ? static_cast<int>(maxspade) : 0;
  for (int i = 0; i < n; ++i) {
    // With 8 spades the angles lie 45 degrees apart. Each spade starts on the side opposite its
    // heading, at a + 180, so flying along a takes it to the centre. Negating a mirrors both the
    // places and the order of release.
    double a = 360.0 / maxspade * i + startang;
    if (side == 1) a = -a;
    auto* s = eng::rt().create<battle::CollideBullet>(c.x + eng::lengthdir_x(kStartDistance, a + 180),
                                                      c.y + eng::lengthdir_y(kStartDistance, a + 180));
    battle::bullet_inherit_one(*this, *s);
    s->sprite_index = eng::sprite_find("spr_spadebullet");
    s->image_alpha = 0;
    s->active = 1;
    s->image_blend = kWaitingTint;
    s->motion_set(a, kRushSpeed);
    s->image_angle = a;
    s->image_xscale = s->image_yscale = 1;
    spade.push_back(s->id);
  }
}

// Gravity pulls along the inward heading while the speed starts at -3.4, so with grav at 0.2 the
// spade backs out for about 17 steps before it turns.
void SpadeRing::release(eng::Instance& s) {
  s.image_blend = 0xFFFFFF;
  s.gravity_direction = s.direction();
  s.gravity = grav;
  s.set_speed(kBackOut);
  if (boss::hard()) boss::trail(s, 1);
}

void SpadeRing::on_step() {
  eng::Runtime& r = eng::rt();
  if (t == 0) make_spades();
  if (t >= 1 && t < kRestAt) {
    for (eng::Id each : spade)
      if (eng::Instance* s = r.find(each)) {
        s->set_speed(s->speed() * kBrake);
        s->image_alpha += 0.1;
      }
  } else if (t == kRestAt) {
    for (eng::Id each : spade)
      if (eng::Instance* s = r.find(each)) {
        s->set_speed(0);
        s->image_alpha += 0.1;
      }
  }
  if (t >= kRestAt && con == 0) {
    spadet += 1;
    // Counting starts on step 15 itself, so the first spade goes at t = 18 and the last of 8 at t
    // = 46.
    if (spadet >= kReleaseEvery) {
      // A spade that is already gone still uses up its turn. With an empty list the first turn
      // ends the ring.
      if (eng::Instance* s = r.find(core::at_or(spade, startspade, eng::noone))) release(*s);
      startspade += 1;
      spadet = 0;
      if (startspade >= static_cast<double>(spade.size())) {
        con = 1;
        r.destroy(this);
      }
    }
  }
  t += 1;
}

void SpadeRing::fields(eng::FieldSink& f) const {
  BulletParent::fields(f);
  f("maxspade", maxspade);
  f("grav", grav);
  f("side", side);
  f("startang", startang);
  f("t", t);
  f("spadet", spadet);
  f("startspade", startspade);
  f("con", con);
}

}  // namespace boss
