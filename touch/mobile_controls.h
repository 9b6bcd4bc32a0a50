#pragma once
// The joystick layout: created by the touch controller when the layer is switched on.
#include "engine/instance.h"

namespace touch {

class MobileControls : public eng::Instance {
  ENG_CLASS(MobileControls, eng::Instance)
 public:
  void on_create() override;
  // Registers the layout's keys at the current places.
  void add_keys();
};

}  // namespace touch
