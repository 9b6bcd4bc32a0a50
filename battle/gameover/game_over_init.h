#pragma once
// The game-over screen: the frozen last picture of the battle, then the soul alone where it
// was, cracking and bursting into shards, a fade to black, and the next fight.
#include "core/effects/spawned.h"
#include "engine/instance.h"

namespace battle {

class GameOverInit : public eng::Instance, public core::SpawnedEffects {
  ENG_CLASS(GameOverInit, eng::Instance)
 public:
  void on_create() override;
  void on_step() override;
  void fields(eng::FieldSink& f) const override;

  double timer = 0;                                  // frames since the room started
  eng::Id bg = eng::noone;                           // the marker that shows the last picture
  int heart = -1, heartbreak = -1, heartshard = -1;  // red, or yellow when the yellow soul was on

 private:
  void burst();
};

}  // namespace battle
