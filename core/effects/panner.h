#pragma once
// A timed pan of the view by a fixed amount per step.
#include "engine/instance.h"

namespace core {

class Panner : public eng::Instance {
  ENG_CLASS(Panner, eng::Instance)
 public:
  double panx = 0, pany = 0;  // px per step
  double panmax = 1;          // steps
  double pantimer = 0;

  void on_step() override;
  void fields(eng::FieldSink& f) const override;
};

// Pans the view by (dx, dy) each step for that many steps; kept in the caller's `panner`.
Panner* pan(eng::Instance& self, double dx, double dy, double steps);
// Pans so that the instance's picture is centred in the view, inside the room, after that
// many steps; nullptr when the instance is gone.
Panner* pan_to_obj(eng::Instance& self, eng::Id instance, double steps);

}  // namespace core
