#pragma once
// The dog a hidden key sequence summons: it appears in a burst of puffs somewhere in the
// view, jitters about for a while, then fades. About one in eleven is a cat.
#include "engine/instance.h"

namespace frontend {

class WyndogSummon : public eng::Instance {
  ENG_CLASS(WyndogSummon, eng::Instance)
 public:
  static constexpr double kFade = 0.05;
  double cat_chance = 0, poof_amount = 0, xsign = 1, ysign = 1;
  double life_max = 0, life_timer = 0;

  void on_create() override;
  void on_step() override;
  void fields(eng::FieldSink& f) const override;
};

class WyndogPoof : public eng::Instance {
  ENG_CLASS(WyndogPoof, eng::Instance)
 public:
  double poof_fade = 0;       // opacity lost per frame once fading
  double poof_timer = 0;      // frames before the fading starts
  double rotation_speed = 0;  // degrees per frame

  void on_create() override;
  void on_step() override;
  void fields(eng::FieldSink& f) const override;

 private:
  double age_ = 0;
};

// Whether a fading opacity has run out (so twenty steps of 0.05 reach it).
inline bool faded_out(double alpha) { return alpha <= 1e-9; }

}  // namespace frontend
