#pragma once
// A still copy of an actor's picture that fades out and ends itself.
#include "engine/instance.h"

namespace core {

class Afterimage : public eng::Instance {
  ENG_CLASS(Afterimage, eng::Instance)
 public:
  static constexpr double kFadePerStep = 0.04;
  void on_step() override;
};

// A copy of the caller's current picture at opacity 1, not animated; kept in the caller's
// `afterimage`.
Afterimage* afterimage_spawn(eng::Instance& self);

}  // namespace core
