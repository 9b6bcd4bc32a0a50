#pragma once
// The red scythe that sweeps across the whole screen at the soul's height, spinning, at the
// end of the hard-mode finale; it hurts the whole party.
#include "battle/soul/collide_bullet.h"

namespace boss {

class SurpriseScythe : public battle::CollideBullet {
  ENG_CLASS(SurpriseScythe, battle::CollideBullet)
 public:
  static constexpr double kSpeed = 24;
  static constexpr double kSpin = 24;
  static constexpr double kPastEdge = 150;

  void on_create() override;
  void on_step() override;
  void fields(eng::FieldSink& f) const override;
};

}  // namespace boss
