#pragma once
// One layer of the questionnaire's background: its picture mirrored into the four quarters
// around the screen's centre, slowly growing, pulsing and fading; a new one comes every 40
// frames and each ends itself once it has faded.
#include "engine/instance.h"

namespace frontend {

class DEVICE_OBACK_4 : public eng::Instance {
  ENG_CLASS(DEVICE_OBACK_4, eng::Instance)
 public:
  void on_create() override;
  void on_step() override;
  void on_draw() override;
  void fields(eng::FieldSink& f) const override;

  double siner = 0, alpha = 0.2, xstretch = 1, ystretch = 1, OBSPEED = 0;
  double b_insurance = -0.2, o_insurance = 0;
};

}  // namespace frontend
