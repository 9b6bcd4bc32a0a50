#pragma once
// The heal sparkle: a flash over the healed one and green stars rising from it.
#include "battle/effects/stars.h"
#include "engine/instance.h"

namespace battle {

class HealAnim : public eng::Instance {
  ENG_CLASS(HealAnim, eng::Instance)
 public:
  void on_create() override;
  void on_step() override;
  void on_destroy() override;
  void fields(eng::FieldSink& f) const override;

  eng::Id target = eng::noone;  // the hero actor or instance to sparkle on
  double particlesprite = -1;   // the sparkle sprite
  double particlecolor = 65280;
  double t = 0;
  StarList starlist;

 private:
  double left_ = 0, top_ = 0, areaw_ = 0, areah_ = 0;  // the sparkle area, taken at the first frame
};

}  // namespace battle
