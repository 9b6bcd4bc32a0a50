#pragma once
// A sideways shake of one actor: its x swings about where it stood, shrinking each step.
// User event 0 starts it, user event 1 stops it with the actor back in place.
#include "engine/instance.h"

namespace core {

class ShakeObj : public eng::Instance {
  ENG_CLASS(ShakeObj, eng::Instance)
 public:
  eng::Id target = eng::noone;  // the instance to shake
  double shakeamt = 10;         // amplitude in px
  double shakereduct = 2;       // amplitude lost per step
  double active = 0;
  double shakesign = 1;
  double startx = 0, starty = 0;  // the target's position at the start

  void on_step() override;
  void on_user(int n) override;
  void fields(eng::FieldSink& f) const override;
};

// Each runs in the calling actor and shakes it, started at once.
// Amplitude 10, reduction 2; kept in the caller's `shakeobj`.
ShakeObj* shakeobj_spawn(eng::Instance& self);
// Stops every running shake first; nullptr when one could not be stopped.
ShakeObj* shakeobj_ext(eng::Instance& self, double amount, double reduction);
// Amplitude 4, reduction 1.
ShakeObj* minishakeobj(eng::Instance& self);

}  // namespace core
