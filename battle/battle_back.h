#pragma once
// A scrolling battle backdrop: two layers of one tile drifting at different speeds over a
// black ground, fading in, and fading out once told to.
#include "engine/instance.h"

namespace battle {

class BattleBack : public eng::Instance {
  ENG_CLASS(BattleBack, eng::Instance)
 public:
  void on_create() override;
  void on_draw() override;
  void fields(eng::FieldSink& f) const override;

  double destroy = 0;            // 1: fade out and end
  double siner = 0, siner2 = 0;  // the two layers' phases
};

}  // namespace battle
