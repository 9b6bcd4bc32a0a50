#pragma once
// A suit bomb: it flies in beside the box for 20 to 36 frames, blinks from its tenth, and
// bursts by its suit: a ring of spades, three diamonds in a line, a heart blast, or a spread
// of clubs. It never hurts itself; its shrapnel carries the values it was given.
#include <vector>

#include "battle/base/families.h"
#include "engine/instance.h"

namespace boss {

class SuitBomb : public battle::BulletParent {
  ENG_CLASS(SuitBomb, battle::BulletParent)
 public:
  static constexpr double kSpade = 0, kDiamond = 1, kHeart = 2, kClub = 3;
  static constexpr double kFlight = 10;  // pixels per frame
  static constexpr double kBlinkFrom = 10;

  void on_create() override;
  void on_step() override;
  void on_draw() override;
  void fields(eng::FieldSink& f) const override;

  double type = 0;  // suit
  double con = 0;   // 0 unshown, 1 flying, 2 burst, 3 spent
  double timer = 0;
  double maxtimer = 0;
  double explodedraw = 0;
  double side = 0;  // hard-mode entry: 0 top, 1 bottom, 2 left, 3 right

 private:
  void enter_hard();
  void burst();
  std::vector<eng::Id> shrapnel_;
};

}  // namespace boss
