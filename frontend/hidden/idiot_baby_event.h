#pragma once
// The phone call played when the stats file was edited to make the fight easier: the answer
// picks the window caption, then the game goes on to the logo.
#include "engine/instance.h"

namespace frontend {

class IdiotBabyEvent : public eng::Instance {
  ENG_CLASS(IdiotBabyEvent, eng::Instance)
 public:
  static constexpr double kAfterCall = 30;
  double con = 0;  // 0 start the call, 1 call running, 2 waiting for the timer
  eng::Id mydialoguer = eng::noone;

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void fields(eng::FieldSink& f) const override;
};

// The caption that stays after the call, by its answer (0, 1 or 2).
const char* idiot_baby_caption(double answer);

}  // namespace frontend
