#pragma once
// The attack bar: one lane per FIGHT hero, one bolt per lane sliding toward the press spot.
// Presses score the bolts; a hero whose bolt is gone swings with its score; when every FIGHT
// hero has struck the bar waits, fades and hands the turn to the enemy, or wins the battle.
// Its logic runs in its Draw handler, once per frame.
#include <array>

#include "core/colours.h"
#include "engine/instance.h"

namespace battle {

class AttackPress : public eng::Instance {
  ENG_CLASS(AttackPress, eng::Instance)
 public:
  static constexpr double kSpotFrame = 29;  // `boltx` at which the first bolt sits on the spot
  static constexpr double kLaneHeight = 38;

  void on_create() override;
  void on_draw() override;
  void on_user(int n) override;  // 1: the hero of slot `target` strikes
  void fields(eng::FieldSink& f) const override;

  std::array<double, 3> havechar{};  // by party slot: chose FIGHT
  double boltspeed = 8, boltx = 0, bolttotal = 0;
  std::array<double, 3> boltchar{}, boltframe{}, boltalive{};  // by bolt
  std::array<double, 3> points{}, attacked{};                  // by party slot
  double target = 0;
  std::array<double, 4> pressbuffer{};  // by hero id 1-3
  double posttimer = 0, timermax = 50;
  double fade = 0, fakefade = 0, fadeamt = 0, imagetimer = 0;
  double bcolor = 8388608;
  std::array<double, 3> charcolor = core::colours::kHeroColours, boltcolor{};
  // The automatic hero: its party slot, whether its strike is armed, whether it came.
  double autoslot = -1, autoarmed = 0, autodone = 0;

 private:
  void plan_bolts();
  void draw_lanes();
  void draw_bolts();
  void strike_ready_heroes();
  void take_presses();
  void wait_and_hand_over();
  void draw_fade();
};

// Scores a confirm press against every live bolt (runs in the bar).
void boltcheck_onebutton(AttackPress& self);
// Three-button mode: scores a press against the bolts of party slot `slot` only.
void boltcheck(AttackPress& self, double slot);

// The burst that marks a scored bolt: it grows about its place and fades out.
class BurstBolt : public eng::Instance {
  ENG_CLASS(BurstBolt, eng::Instance)
 public:
  void on_step() override;
  void fields(eng::FieldSink& f) const override;
  double mag = 0.1;  // growth of the scale per frame
};

}  // namespace battle
