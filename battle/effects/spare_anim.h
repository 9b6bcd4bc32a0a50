#pragma once
// The spare effect: the monster's picture turns white, sheds stars and slides away right in
// two fading copies.
#include "battle/effects/stars.h"
#include "engine/instance.h"

namespace battle {

class SpareAnim : public eng::Instance {
  ENG_CLASS(SpareAnim, eng::Instance)
 public:
  void on_create() override;
  void on_draw() override;
  void on_destroy() override;
  void fields(eng::FieldSink& f) const override;

  double t = 0;
  StarList starlist;
};

// A SpareAnim at the caller's position showing its `sparedsprite` (its own sprite when it has
// none) at frame 0 with its scales; kept in the caller's `spareanim` when it has one.
SpareAnim* spareanim_spawn(eng::Instance& self);

// The spare sound, restarted by every spare effect.
constexpr double kSndSpare = 190;

}  // namespace battle
