#pragma once
// The yellow soul of the turn-yellow act: for one enemy phase the soul turns yellow and
// confirm fires shots upward that destroy the bullets they meet.
#include <vector>

#include "engine/instance.h"

namespace boss {

// Waits for the soul to arrive, then makes the control.
class YellowSpawner : public eng::Instance {
  ENG_CLASS(YellowSpawner, eng::Instance)
 public:
  void on_step() override;
};

class YellowControl : public eng::Instance {
  ENG_CLASS(YellowControl, eng::Instance)
 public:
  static constexpr double kShotSpeed = 12, kShotGap = 3;
  void on_create() override;
  void on_step() override;
  void on_end_step() override;
  void fields(eng::FieldSink& f) const override;
  double shoot_timer = 0;
};

class YellowBullet : public eng::Instance {
  ENG_CLASS(YellowBullet, eng::Instance)
 public:
  void on_create() override;
  void on_step() override;
  void collision_targets(std::vector<const eng::ClassInfo*>& out) const override;
  void on_collision(eng::Instance& other) override;
};

}  // namespace boss
