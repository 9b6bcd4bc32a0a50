#pragma once
// The plain bullet of most patterns: it moves only as its maker set it going, hits by the
// common bullet's rule, and (unless told otherwise) is gone 40 px outside the view. The
// surviving bullet hits the same way and stays.
#include "battle/soul/collide_bullet.h"

namespace boss {

class RegularBullet : public battle::CollideBullet {
  ENG_CLASS(RegularBullet, battle::CollideBullet)
 public:
  static constexpr double kMargin = 40;

  void on_create() override;
  void on_step() override;
  void fields(eng::FieldSink& f) const override;

  double wall_destroy = 1;
};

class RegularBulletPermanent : public battle::BulletParent {
  ENG_CLASS(RegularBulletPermanent, battle::BulletParent)
 public:
  void on_user(int n) override;
};

// A RegularBullet of a suit picture with its flight: direction, speed, the picture turned
// along it. The values come from `from` as bullet_inherit hands them on.
RegularBullet* shoot(const battle::BulletParent& from, double x, double y, const char* sprite, double dir, double spd);

}  // namespace boss
