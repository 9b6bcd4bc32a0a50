#pragma once
// The solo intro's sweeping scythe: it spins across the screen from the left, cutting the two
// partners down. It hurts nobody.
#include "engine/instance.h"

namespace boss {

class KillScythe : public eng::Instance {
  ENG_CLASS(KillScythe, eng::Instance)
 public:
  static constexpr double kSpeed = 24, kTurn = 24, kImpactFrame = 5;
  void on_create() override;
  void on_step() override;
  void fields(eng::FieldSink& f) const override;

  double frame = 0;
};

}  // namespace boss
