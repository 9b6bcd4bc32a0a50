#pragma once
// The two effects of the acts: the pirouette's growing burst and the hypnosis rings.
#include <array>

#include "engine/instance.h"

namespace boss {

// A copy of a picture that grows and fades away; its maker sets the picture and a scale.
class AfterimageGrow : public eng::Instance {
  ENG_CLASS(AfterimageGrow, eng::Instance)
 public:
  void on_create() override;
  void on_step() override;
  void fields(eng::FieldSink& f) const override;

  double xrate = 0.2, yrate = 0.2, fade = 0.1;
};

// Four rings that circle a point, fade in, then out; gone after 38 drawn frames.
class HypnoFx : public eng::Instance {
  ENG_CLASS(HypnoFx, eng::Instance)
 public:
  static constexpr int kRings = 4;
  void on_draw() override;
  void fields(eng::FieldSink& f) const override;

  double timer = 0, ringmax = kRings, initsiner = 0;
  std::array<double, kRings> size{}, radius{}, alpha{}, phase{};
};

}  // namespace boss
