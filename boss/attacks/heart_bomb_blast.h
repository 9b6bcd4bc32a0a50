#pragma once
// What a heart bomb leaves: an unseen centre that waits 10 frames and then flies at the soul,
// carrying a turning square of four hearts that widens 4 px a frame to its full size.
#include <array>

#include "battle/base/families.h"

namespace boss {

class HeartBombBlast : public battle::BulletParent {
  ENG_CLASS(HeartBombBlast, battle::BulletParent)
 public:
  static constexpr int kHearts = 4;

  void on_create() override;
  void on_step() override;
  void fields(eng::FieldSink& f) const override;

  double made = 0;
  double pausetimer = 0;
  double con = 0;  // 0 waiting, 1 flying
  double siner = 0;
  double maxlength = 0;
  std::array<eng::Id, kHearts> heart{eng::noone, eng::noone, eng::noone, eng::noone};
};

}  // namespace boss
