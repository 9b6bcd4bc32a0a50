#pragma once
// The phone call from the key items: a pause, the ring, and the line that it does not work.
#include "engine/instance.h"

namespace frontend {

class DarkPhoneEvent : public eng::Instance {
  ENG_CLASS(DarkPhoneEvent, eng::Instance)
 public:
  double con = 0;
  double paused_song = 0;  // 1 when the field song was paused for the ring

  void on_create() override;
  void on_alarm(int n) override;
  void on_step() override;
  void on_draw() override {}
  void fields(eng::FieldSink& f) const override;
};

}  // namespace frontend
