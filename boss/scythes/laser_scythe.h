#pragma once
// The scythe that falls from the top of the screen and bursts into a light column of the
// screen's full height, which widens, narrows and is gone. Its hit has a rule of its own: a
// healthy party loses 30 % of its HP without a knock-down, a worn one takes the full blow.
// Its first graze brings the finale's clone a little sooner.
#include "battle/base/families.h"

namespace boss {

class LaserScythe : public battle::BulletParent {
  ENG_CLASS(LaserScythe, battle::BulletParent)
 public:
  static constexpr double kBurstAbove = 100;  // px above the room's bottom
  static constexpr double kWiden = 8, kNarrow = 4;
  static constexpr double kHarmfulWidth = 16, kWidest = 32;
  static constexpr double kHealthyParty = 30;  // party HP from which a hit only cuts
  static constexpr double kCut = 0.7;
  static constexpr double kGrazeCredit = 0.2;

  void on_create() override;
  void on_step() override;
  void on_user(int n) override;
  void on_draw() override;
  void fields(eng::FieldSink& f) const override;

  double explode = 0;  // 0 falling, 1 column widening, 2 narrowing
  double rotspeed = 14;
  double scale = 2;
  double remx = 0, remy = 0, remrot = 0;

 private:
  void burst();
  void hit();
  int blade_ = -1;
};

// The party's HP in the three slots, each below 0 counted as 0, rounded up.
double party_hp_total();

}  // namespace boss
