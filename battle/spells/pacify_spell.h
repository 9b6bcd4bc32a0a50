#pragma once
// The tint of a pacify or SPARE that did not take: the monster's colour goes toward
// `flashcolor` and back. Its success form (never asked for by a caller) tints the monster
// away, drifting it off in a curve with falling sparkles, and removes it.
#include "battle/effects/stars.h"
#include "core/colours.h"
#include "engine/instance.h"

namespace battle {

class PacifySpell : public eng::Instance {
  ENG_CLASS(PacifySpell, eng::Instance)
 public:
  static constexpr double kStageFrames = 8;

  void on_alarm(int n) override;
  void on_step() override;
  void on_destroy() override;
  void fields(eng::FieldSink& f) const override;

  eng::Id target = eng::noone;
  double fail = 0;
  double flashcolor = core::colours::kBlue;
  double con = 1;
  double siner = 0;
  StarList sparkles;

 private:
  void drift_away(eng::Instance& who);
};

}  // namespace battle
