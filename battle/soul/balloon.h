#pragma once
// The enemy's speech balloon and the pacing of its talk.
#include "engine/instance.h"

namespace battle {

// A balloon that shows `msg` through a writer in front of it and ends with that writer.
class BattleBlcon : public eng::Instance {
  ENG_CLASS(BattleBlcon, eng::Instance)
 public:
  static constexpr double kTextInset = 5;
  static constexpr double kTextNearer = 5;  // depth units the writer stands in front

  void on_create() override;
  void on_step() override;
  void fields(eng::FieldSink& f) const override;

  eng::Id mywriter = eng::noone;
};

// What a talking enemy keeps for its balloon and the pacing of its talk.
struct BlconOwner {
  eng::Id myblcon = eng::noone;
  double talktimer = 0;  // frames of this talk so far; 0 at its start
  double talkmax = 90;   // frames the talk lasts at most
};

// A balloon at (x, y), kept in the caller's `myblcon`; `kind` picks nothing, every kind shows
// the long balloon. The caller sets `msg` and `typer` first.
BattleBlcon* enemyblcon(BlconOwner& self, double x, double y, double kind);

// Paces the talk, once a frame. With n >= 0: a confirm press once more than n frames have
// passed cuts the talk short; at `talkmax` frames every writer goes and `mnfight` becomes 2.
// With n = -1: `mnfight` becomes 2 as soon as no writer is left.
void blconskip(BlconOwner& self, double n);

}  // namespace battle
