#pragma once
// A carousel horse: it swings across the box on a flat circle, grey and harmless while it
// passes behind the box, white and harmful in front of it once it has faded in, and bobs up
// and down around its row. It stays until the end of the phase.
#include "battle/soul/collide_bullet.h"

namespace boss {

class CarouselBullet : public battle::CollideBullet {
  ENG_CLASS(CarouselBullet, battle::CollideBullet)
 public:
  static constexpr double kRadius = 150;
  static constexpr double kFadeSteps = 25;
  static constexpr double kBackDepth = 21;  // behind the box
  static constexpr uint32_t kBackTint = 8421504;

  void on_create() override;
  void on_step() override;
  void fields(eng::FieldSink& f) const override;

  double siner = 0;  // place on the circle; one turn is 40 pi
  double sinspeed = 1;
  double vsin = 0;
  double altmode = 0;    // 1 bobs the other way
  double backwards = 0;  // hard mode: turns the other way
  double t = 0;
};

}  // namespace boss
