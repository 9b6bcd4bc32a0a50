#pragma once
// The bullet box: it grows in turning from nothing to twice its picture's size, stands, and
// shrinks away turning once the dimmer lets it go. Only its drawn border collides: the wall
// that holds the soul.
#include "battle/base/families.h"

namespace battle {

class Growtangle : public BattleSolid {
  ENG_CLASS(Growtangle, BattleSolid)
 public:
  static constexpr double kFullScale = 2;
  static constexpr double kDepth = 20;  // behind the soul; the back of the carousel passes behind it
  // The soul's margins inside the box when `keep` is on.
  static constexpr double kKeepNear = 5, kKeepFar = 22;

  void on_create() override;
  void on_step() override;
  void on_end_step() override;
  void on_draw() override;
  void fields(eng::FieldSink& f) const override;

  double timer = 0;
  double maxtimer = 15;
  double growcon = 1;  // 1 growing, 2 full, 3 shrinking
  double keep = 0;     // 1: hold the soul inside, away from the border; nothing sets it

 private:
  void turn_to_timer();
};

}  // namespace battle
