#pragma once
// A timed glide of an actor to a point, in equal steps added to wherever the actor is.
#include "engine/instance.h"

namespace core {

class MoveToPoint : public eng::Instance {
  ENG_CLASS(MoveToPoint, eng::Instance)
 public:
  eng::Id target = eng::noone;  // the actor to move
  double movex = 0, movey = 0;  // the destination
  double movemax = 10;          // steps
  double movetimer = 0;
  double stepx = 0, stepy = 0;  // the per-step move, fixed at the first step

  void on_step() override;
  void fields(eng::FieldSink& f) const override;

 private:
  bool begun_ = false;
};

// Glides the caller to (x, y) in that many steps.
void move_to_point_over_time(eng::Instance& self, double x, double y, double steps);

}  // namespace core
