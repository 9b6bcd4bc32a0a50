#pragma once
// What the dog ending leaves the player with: a still night, the dog asleep, and a line that
// says how to leave, so the quiet is not taken for a hang.
#include "engine/instance.h"

namespace boss {

class DogEndingScreen : public eng::Instance {
  ENG_CLASS(DogEndingScreen, eng::Instance)
 public:
  static constexpr double kFadeIn = 60;
  double timer = 0;

  void on_step() override;
  void on_draw() override;
  void fields(eng::FieldSink& f) const override;
};

}  // namespace boss
