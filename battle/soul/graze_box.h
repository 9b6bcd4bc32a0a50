#pragma once
// The graze area round the soul: a bullet touching it (harmful or not) while the soul is not
// invulnerable gives TP and shortens the turn, fully at the first touch and by a twentieth
// each later frame of contact, and makes the area glow.
#include <vector>

#include "engine/instance.h"

namespace battle {

class GrazeBox : public eng::Instance {
  ENG_CLASS(GrazeBox, eng::Instance)
 public:
  static constexpr double kOffset = 10;  // from the soul's position
  static constexpr double kFirstGlow = 10;
  static constexpr double kMinTurn = 10;  // grazes leave a shorter turn alone

  void on_create() override;
  void collision_targets(std::vector<const eng::ClassInfo*>& out) const override;
  void on_collision(eng::Instance& other) override;
  void on_end_step() override;
  void on_draw() override;
  void fields(eng::FieldSink& f) const override;

  double grazetimer = 0;  // frames of glow left
};

}  // namespace battle
