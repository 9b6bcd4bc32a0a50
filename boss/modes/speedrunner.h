#pragma once
// Speed-run overlay: a real-time and a frame clock at the top of the screen, and a panel of
// the party's and the boss's numbers in the top right corner.
#include <string>

#include "engine/instance.h"

namespace boss {

class Speedrunner : public eng::Instance {
  ENG_CLASS(Speedrunner, eng::Instance)
 public:
  static constexpr double kPanelAlpha = 0.75, kPanelFade = 0.04;
  static constexpr double kClockDim = 0.3, kClockFade = 0.08;

  void on_create() override;
  void on_step() override;
  void on_draw() override {}
  void on_draw_end() override;
  void fields(eng::FieldSink& f) const override;

  double active = 1;
  double alpha = 0;
  double alpha2 = 1;
  double zor_at = 0, zor_df = 0, zor_hp = 0, zor_mhp = 0;

 private:
  void run_clocks();
  void draw_clocks(double vx, double vy) const;
  void draw_panel(double vx, double vy) const;
};

// The boss is beaten with the overlay on: the clock turns yellow. It compares no times.
void check_best_time();

// Clock texts: "mm:ss:mmm" and "mm:ss:ff".
std::string speedrun_real_text();
std::string speedrun_frame_text();
// A panel number: whole when whole, else with two decimals.
std::string speedrun_number(double v);

}  // namespace boss
