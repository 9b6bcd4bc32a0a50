#pragma once
// The fixed multi-touch layout: Z, X and C as strips along the bottom right and a pad on the
// left, pressing and releasing keys straight from the touch positions.
#include "engine/instance.h"

namespace touch {

class MobileKey : public eng::Instance {
  ENG_CLASS(MobileKey, eng::Instance)
 public:
  void on_create() override;
  void on_destroy() override;
  void on_step() override;
  void on_draw_gui() override;
  void fields(eng::FieldSink& f) const override;

  // Per key: 1 = no touch holds it this frame, 0.5 = a touch holds it.
  double cz = 1, cx = 1, cg = 1, cu = 1, cd = 1, cl = 1, cr = 1;
  double mk_z_button = 90, mk_x_button = 88, mk_c_button = 67;
  double mk_up = 38, mk_down = 40, mk_right = 39, mk_left = 37;
  double mk_z_color = 16776960, mk_x_color = 4235519, mk_c_color = 32768;
  double mk_button_alpha = 0.5;
};

}  // namespace touch
