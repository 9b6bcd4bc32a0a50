#pragma once
// A diamond that fades in below the box, harmless, and then shoots vertically: straight on
// (type 1) or turned once towards the soul's height (type 0). It lives in its Draw, after
// the frame's motion, so its maker's values are in place from its second Draw on.
#include "battle/soul/collide_bullet.h"

namespace boss {

class DBulletVert : public battle::CollideBullet {
  ENG_CLASS(DBulletVert, battle::CollideBullet)
 public:
  static constexpr double kTop = 20, kBottom = 460;  // creation clamp, from the view's top
  static constexpr double kMaxSpeed = 8;

  void on_create() override;
  void on_draw() override;
  void fields(eng::FieldSink& f) const override;

  double type = 0;
  double dont = 1;

 private:
  void set_vertical(double vspeed, double accel);
};

}  // namespace boss
