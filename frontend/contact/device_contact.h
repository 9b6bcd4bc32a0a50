#pragma once
// The questionnaire: a voice greets the player, has two warnings accepted and asks five
// questions whose answers switch game modes on; then the screen whitens and the fight starts.
// A state machine on `事件` (shown as such in the state) that timer 4 moves on by one.
#include "engine/instance.h"

namespace frontend {

class DEVICE_CONTACT : public eng::Instance {
  ENG_CLASS(DEVICE_CONTACT, eng::Instance)
 public:
  void on_create() override;
  void on_alarm(int n) override;
  void on_step() override;
  void on_draw() override;
  void fields(eng::FieldSink& f) const override;

  double event = 0;  // `事件`
  double OBMADE = 0, OB_DEPTH = 0, obacktimer = 0, OBM = 0.5;
  double SKIPBUFFER = 10, ALREADY = 1;
  double FADEFACTOR = 0.4, FADEUP = 0, WHITEFADE = 0;
  double volume = 1, volume_fade = 0;
  double PITCH = 0, p = 0;
  double wind_snd = 148, loop1 = 148, loop2 = 148;
  eng::Id writer = eng::noone, W = eng::noone, CHOICE = eng::noone, DV = eng::noone;

 private:
  void run_state();
  void common_steps();
  void type_texts(std::initializer_list<const char*> texts, double x, double y);
  void answers(std::initializer_list<const char*> labels, std::initializer_list<double> ys);
  void wait(double frames) { alarm[4] = frames; }
};

}  // namespace frontend
