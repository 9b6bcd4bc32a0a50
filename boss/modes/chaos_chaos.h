#pragma once
// Chaos mode: every few seconds the picture is mirrored, flipped, both, or set turning, with
// the battle music cut to the matching variant; a period may add a wobble and a repeating
// shake. It presents the frame itself.
#include "engine/instance.h"

namespace boss {

class ChaosChaos : public eng::Instance {
  ENG_CLASS(ChaosChaos, eng::Instance)
 public:
  static constexpr double kTurn = 1.5;      // degrees a frame in modes 4 and 5
  static constexpr double kShakeEvery = 6;  // frames the shake timer counts to
  static constexpr double kSndShake = 47, kSndChange = 55;

  void on_create() override;
  void on_step() override;
  void on_draw() override {}
  void on_draw_gui() override;
  void on_destroy() override;
  void on_room_end() override;
  void fields(eng::FieldSink& f) const override;

  double chaos_timer = 0;
  double chaos_max = 300;
  double chaos_choice = 0;
  double shake_choice = 0;
  double sin_choice = 0;
  double sin_do = 0;
  double view_sin_x = 0, view_sin_y = 0;
  double timer = 0;
  double frequency = 0.05, amplitude = 115;
  double shake_timer = 0;
  double mus_vol = 0.7;

 private:
  void change();
  void wobble();
  void shake();
  void set_music() const;
  static void flash();
};

}  // namespace boss
