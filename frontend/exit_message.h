#pragma once
// The banner of the first battle of a run: it slides in at the top-left corner, tells how to
// give the fight up, and slides out again.
#include "engine/instance.h"

namespace frontend {

class ExitMessage : public eng::Instance {
  ENG_CLASS(ExitMessage, eng::Instance)
 public:
  static constexpr double kIn = 30, kOut = 150, kGone = 170;  // by `timer`
  static constexpr double kSlide = 5;                         // frames of a slide
  static constexpr int kSound = 53;

  double timer = 0, hue = 0;

  void on_create() override;
  void on_step() override;
  void on_draw() override;
  void fields(eng::FieldSink& f) const override;
};

}  // namespace frontend
