#pragma once
// The touch controller: sets the layer's switches, keeps the layer's state in
// "mobile_config.ini", and on Backspace switches the layer on to the joystick layout.
#include "engine/instance.h"

namespace touch {

class mb_cont_mobile : public eng::Instance {
  ENG_CLASS(mb_cont_mobile, eng::Instance)
 public:
  void on_create() override;
  void on_step() override;

 private:
  void backspace_pressed();
  void switch_to_joystick(const char* sound);
};

}  // namespace touch
