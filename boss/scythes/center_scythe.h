#pragma once
// The cross of scythes that swing in and out through the box's centre while the cross turns.
// The first one made is the king: it makes the other arms, sounds the swish as they cross
// the middle and, under the attack with thrown scythes, throws red scythes across the box.
// Every arm fades in harmless, then hurts by the common bullet rule.
#include "battle/soul/collide_bullet.h"

namespace boss {

class CenterScythe : public battle::CollideBullet {
  ENG_CLASS(CenterScythe, battle::CollideBullet)
 public:
  static constexpr double kRadius = 150;
  static constexpr double kFadeIn = 0.04;
  static constexpr double kMaxSpin = 11;
  static constexpr double kMaxTurn = 3;
  static constexpr double kGrazeReset = 30;
  static constexpr double kHardScale = 0.8;

  void on_create() override;
  void on_step() override;
  void fields(eng::FieldSink& f) const override;

  double centerx = 320, centery = 120;
  double radius = kRadius;
  double dir = 0, mydir = 0;
  double dirspeed = 1.5;
  double sine = 0, sinespeed = 1.4;
  double insanity = 1;
  double un = 0;
  double rotspeed = 0;
  double chasecon = 1;
  double king = 0;
  double type = 0;
  double scythetimer = -5;
  double scythesidex = 1;
  double noisebuffer = 0;
  double rot_anchor = 1.4, rot_timer = 0;
  double length = kRadius;
  eng::Id thrown = eng::noone;  // the king's red scythe in flight

 private:
  void make_cross();
  void place(double len);
  void swing();
  void throw_cycle();
};

}  // namespace boss
