#pragma once
// The hit slash over a struck monster: it plays its frames once and goes; its making asks the
// battle controller for the hit sound.
#include "engine/instance.h"

namespace battle {

class BasicAttack : public eng::Instance {
  ENG_CLASS(BasicAttack, eng::Instance)
 public:
  void on_create() override;
  void on_draw() override;
  void on_animation_end() override;
  void fields(eng::FieldSink& f) const override;

  double maxindex = 3;  // the frame at which it ends
};

}  // namespace battle
