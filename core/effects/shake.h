#pragma once
// A shake of the whole view that swings from side to side and dies down.
#include "engine/instance.h"

namespace core {

class Shake : public eng::Instance {
  ENG_CLASS(Shake, eng::Instance)
 public:
  double shakex = 4, shakey = 4;  // amplitude in px
  double shakespeed = 1;          // frames between swings
  double shakesign = 1;
  double camera = 0;      // the view it moves (the runtime has one)
  double permashake = 0;  // 1 keeps the amplitude

  void on_step() override;
  void on_alarm(int n) override;
  void on_destroy() override;
  void fields(eng::FieldSink& f) const override;

 private:
  void swing_to(double sign);
  bool started_ = false;
  double originx_ = 0, originy_ = 0;  // the view origin at its first step
};

}  // namespace core
