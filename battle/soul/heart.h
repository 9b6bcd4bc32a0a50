#pragma once
// The soul the player steers in the bullet box: movement against the box's walls and the
// screen limits, the hurt sound, the invulnerability countdown with its blink, and the hits of
// the bullets it touches.
#include <vector>

#include "engine/instance.h"

namespace battle {

class Heart : public eng::Instance {
  ENG_CLASS(Heart, eng::Instance)
 public:
  static constexpr double kSpeed = 4;  // `sp` at creation
  static constexpr double kBlinkSpeed = 0.25;
  static constexpr double kDepth = 10;        // in front of the box, behind the bullets
  static constexpr double kLowerLimit = 320;  // the lowest view y of its top, less its height

  void on_create() override;
  void on_step() override;
  void collision_targets(std::vector<const eng::ClassInfo*>& out) const override;
  void on_collision(eng::Instance& other) override;
  void fields(eng::FieldSink& f) const override;

  double wspeed = kSpeed;  // pixels per frame
  double boundaryup = 0;   // extra room below the lower screen limit
  double dmgnoise = 0;     // 1: a hit landed, play the hurt sound

 private:
  void move();
  void hurt_sound();
};

}  // namespace battle
