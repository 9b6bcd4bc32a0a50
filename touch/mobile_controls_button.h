#pragma once
// The arrow-button layout: the joystick layout's twin with four arrow buttons in place of the
// joystick, a C button that presses C, and its own file "touchconfig_button.ini". The game
// never creates it.
#include "touch/touch_layout.h"

namespace touch {

class MobileControlsButton : public TouchLayout {
  ENG_CLASS(MobileControlsButton, TouchLayout)
 public:
  MobileControlsButton();
  // Registers the layout's keys at the current places.
  void add_keys_button() { register_keys(); }

 protected:
  void draw_movement() const override;
};

// The arrow-button layout's tables (its file's keys among them).
const LayoutTable& button_layout_table();

}  // namespace touch
