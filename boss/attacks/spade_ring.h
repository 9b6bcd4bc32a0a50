#pragma once
// A ring of spades: made 300 px out round the box's centre, they rush in and brake to rest
// about 125 px from it, pointing inward; from then on one is let go every 4 frames, backs out,
// and falls through the centre and out of the other side. The ring ends after the last one.
#include <vector>

#include "battle/base/families.h"

namespace boss {

class SpadeRing : public battle::BulletParent {
  ENG_CLASS(SpadeRing, battle::BulletParent)
 public:
  static constexpr double kStartDistance = 300;
  static constexpr double kRushSpeed = 26, kBrake = 0.87;
  static constexpr double kRestAt = 15;  // frames of gathering
  static constexpr double kReleaseEvery = 4;
  static constexpr double kBackOut = -3.4;
  static constexpr uint32_t kWaitingTint = 12632256;

  void on_create() override;
  void on_step() override;
  void fields(eng::FieldSink& f) const override;

  double maxspade = 8;
  double grav = 0.2;
  double side = 0;  // 0 counterclockwise, 1 mirrored
  double startang = 0;
  double t = 0;
  double spadet = 0;
  double startspade = 0;
  double con = 0;  // 0 releasing, 1 done
  std::vector<eng::Id> spade;

 private:
  void make_spades();
  void release(eng::Instance& s);
};

}  // namespace boss
