#pragma once
// The photosensitivity warning shown after the boot: it waits 240 frames (fading to black over
// the last 60) or until any key, then goes on to the logo, or first to the phone call when the
// stats file was edited in the players' favour.
#include "engine/instance.h"

namespace frontend {

class PROCESS_MESSAGE : public eng::Instance {
  ENG_CLASS(PROCESS_MESSAGE, eng::Instance)
 public:
  static constexpr double kFrames = 240;
  static constexpr double kFadeAt = 60;  // frames left when the fade to black starts

  double timer_max = kFrames;

  void on_create() override;
  void on_step() override;
  void on_draw() override;
  void fields(eng::FieldSink& f) const override;
};

// The room the warning leads to: "heh_idiot_baby" when `idiot_baby_mode` is 1, else "PLACE_LOGO".
const char* warning_next_room();

}  // namespace frontend
