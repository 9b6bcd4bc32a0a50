#pragma once
// The dimmer of the enemy phase: it darkens the arena and the heroes while the boss talks and
// the bullets fly, then lets the box shrink away, brightens again and ends itself.
// `WhiteEdge`, a rim a room may place, fades in and out with it.
#include "engine/instance.h"

namespace battle {

class Darkener : public eng::Instance {
  ENG_CLASS(Darkener, eng::Instance)
 public:
  static constexpr double kSteps = 15;
  // Behind the hero actors (200 to 160) so only their own darkening dims them, and in front of
  // the backdrops.
  static constexpr double kDepth = 300;
  static constexpr double kMargin = 40;

  void on_create() override;
  void on_destroy() override;
  void on_draw() override;
  void fields(eng::FieldSink& f) const override;

  double darken = 1;   // 1 dim; 0 brighten and end (set by the controller)
  double darkamt = 0;  // 0 to 15
};

class WhiteEdge : public eng::Instance {
  ENG_CLASS(WhiteEdge, eng::Instance)
 public:
  void on_create() override;
};

}  // namespace battle
