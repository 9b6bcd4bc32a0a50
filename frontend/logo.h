#pragma once
// The logo screen: the logo converges out of wavy strips, holds, then fades while copies of its
// centre piece spiral out around the heart. The second logo below it runs the same clocks.
#include "engine/instance.h"

namespace frontend {

// The animation clocks both logos keep, advanced in their draw handlers.
struct LogoClock {
  double PHASE = 0;       // 0 converge, 1 hold, 2 radiate
  double siner = 0;       // the phase clock
  double factor = 1;      // converge amount, 1 down to 0
  double PHASETIMER = 0;  // frames of the hold
  double PHASEPLUS = 0;   // 1 once the radiate phase is fading
  double AA = 1;          // heart and radiating copies
  double AB = 1;          // the picture itself
  double factor2 = 0;     // spread of the radiating copies

  static constexpr double kHoldFrames = 35;

  void converge();  // one converge frame; moves to the hold when done
  void hold();      // one hold frame; moves to the radiate phase when done
  void radiate();   // the clocks of one radiate frame, factor2 excepted
  // The copies' opacity factor this frame.
  double mina() const;
  void fields(eng::FieldSink& f) const;
};

// Draws the picture converging in wavy strips two rows high.
void draw_logo_strips(int sprite, double x, double y, const LogoClock& c);
// Draws the radiating copies of `centre` around the middle of a w x h picture at (x, y).
void draw_logo_copies(int centre, double x, double y, double w, double h, const LogoClock& c);
// One radiate frame: the clocks, the fading picture, the spread growing by `spread`, the copies.
void radiate_frame(int picture, int centre, double x, double y, double spread, LogoClock& c);

class PROCESS_LOGO : public eng::Instance {
  ENG_CLASS(PROCESS_LOGO, eng::Instance)
 public:
  static constexpr double kSpeed = 15;  // room speed while the logo runs
  static constexpr double kSkipFade = 0.04;
  static constexpr double kSkipSpeedBack = 28, kSkipLeave = 30;

  LogoClock clock;
  double skipped = 0, skiptimer = 0;
  double NOISE = -1;  // the playing logo sound

  void on_create() override;
  void on_step() override;
  void on_draw() override;
  void fields(eng::FieldSink& f) const override;

 private:
  int logo_ = -1, centre_ = -1, heart_ = -1;
};

class PROCESS_CHAOS : public eng::Instance {
  ENG_CLASS(PROCESS_CHAOS, eng::Instance)
 public:
  LogoClock clock;
  double logo_alpha = 0;
  double overall_yoff = 50;

  void on_create() override;
  void on_step() override;
  void on_draw() override;
  void fields(eng::FieldSink& f) const override;

 private:
  int centre_ = -1;
};

}  // namespace frontend
