#pragma once
// The joystick layout: Z, X and C (which presses Backspace), the optional restart and heal
// buttons, and a joystick whose bands press the arrow keys; editable, kept in "touchconfig.ini".
#include "touch/touch_layout.h"

namespace touch {

class MobileControls : public TouchLayout {
  ENG_CLASS(MobileControls, TouchLayout)
 public:
  MobileControls();
  // Registers the layout's keys at the current places (the touch controller runs it right
  // after switching the layer on).
  void add_keys() { register_keys(); }

  double analog_center_x = 0, analog_center_y = 0;  // the knob's top-left
  static constexpr double arrowkeys_back_area_size = kBandOutside, arrowkeys_area_size = kBandInside;

 protected:
  void movement_rest() override;
  void movement_step() override;
  void draw_movement() const override;
  void movement_fields(eng::FieldSink& f) const override;
};

// The joystick layout's tables (its file's keys among them).
const LayoutTable& joystick_layout_table();

}  // namespace touch
