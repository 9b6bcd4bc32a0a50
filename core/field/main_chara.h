#pragma once
// The leader: the first hero walking the field, with walls, running, interaction and the view.
#include "core/field/hero_sprites.h"
#include "core/field/walk_anim.h"
#include "engine/instance.h"

namespace core {

class MainChara : public eng::Instance {
  ENG_CLASS(MainChara, eng::Instance)
 public:
  double bwspeed = 3;
  double wspeed = 3;
  double run = 0;
  double runtimer = 0;
  double runmove = 0;
  double px = 0, py = 0;
  double left = 0, right = 0, up = 0, down = 0;  // directions held in this step
  double nopress = 0;
  WalkAnim walk;
  FacingSprites sprites;  // walking pictures by facing
  double cutscene = 0;
  double onebuffer = 0, twobuffer = 0;
  double initwd = 0, initht = 0;
  double bg = 0;
  eng::Id battleheart = eng::noone;

  void on_create() override;
  void on_step() override;
  void on_end_step() override;
  void on_alarm(int n) override;
  void on_draw() override;
  void fields(eng::FieldSink& f) const override;

 private:
  void free_play_move();
  void turn(bool any_held, double step_dir);
  void address_prop();
  void follow_view();
};

// The walking speed added while running, by world (light, dark) and by stretch of unbroken
// running (up to 10 steps, past 10, past 60).
double run_bonus(double darkzone, double runtimer);

}  // namespace core
