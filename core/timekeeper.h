#pragma once
// The frame service: one instance for the whole run that counts frames, polls the input slots,
// quits on a held Escape, toggles fullscreen, sizes and centres the window, and listens for the
// hidden Q, U, A, V sequence.
#include "engine/instance.h"

namespace core {

class TimeKeeper : public eng::Instance {
  ENG_CLASS(TimeKeeper, eng::Instance)
 public:
  double quit_timer = 0;
  double gamepad_active = 1;
  double gamepad_check_timer = 0;
  double gamepad_id = 0;
  double axis_value = 0.4;
  double fullscreen_toggle = 0;
  double window_center_toggle = 0;
  double window_size_multiplier = 1;
  double key_con = 0;
  double key_timer = 0;
  double key_wrong = 1;

  void on_create() override;
  void on_begin_step() override;
  void on_step() override;
  void on_draw() override {}
  void on_draw_end() override;
  void fields(eng::FieldSink& f) const override;
};

// Key codes the frame service reads directly.
constexpr int vk_escape = 27, vk_alt = 18, vk_f4 = 115;
constexpr double kQuitFrames = 30;      // Escape held this long ends the program
constexpr double kPadCheckFrames = 90;  // frames between gamepad connection checks
constexpr double kSequenceWindow = 60;  // frames allowed between two keys of the sequence

}  // namespace core
