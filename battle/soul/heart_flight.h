#pragma once
// The soul's flights between the leader's battle actor and the bullet box, and the burst of
// outlines that marks where a flight starts (into the box) or ends (back home).
#include "engine/instance.h"

namespace battle {

// Flies in 8 frames from the leader to the box, fading in, and becomes the `Heart` there.
class MoveHeart : public eng::Instance {
  ENG_CLASS(MoveHeart, eng::Instance)
 public:
  static constexpr double kFadeIn = 0.334;

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void fields(eng::FieldSink& f) const override;

  double flytime = 8;
  double distx = 0, disty = 0;  // the destination
};

// Flies the soul back in 8 frames from where it was to the leader.
class ReturnHeart : public eng::Instance {
  ENG_CLASS(ReturnHeart, eng::Instance)
 public:
  void on_create() override;
  void on_alarm(int n) override;
  void fields(eng::FieldSink& f) const override;

  double flytime = 8;
  double distx = 0, disty = 0;
};

// Three white outlines of the soul that swell and fade over 11 drawn frames.
class HeartBurst : public eng::Instance {
  ENG_CLASS(HeartBurst, eng::Instance)
 public:
  static constexpr double kOffset = 9;
  static constexpr double kLast = 10;

  void on_create() override;
  void on_draw() override;
  void fields(eng::FieldSink& f) const override;

  double burst = 0;
};

// Where a room wants the soul to enter the box; no handler makes one.
class HeartMarker : public eng::Instance {
  ENG_CLASS(HeartMarker, eng::Instance)
 public:
  void on_create() override { visible = false; }
};

// The soul's home on the way in and out: the leader's battle actor + (10, 40).
struct HeartHome {
  double x, y;
};
HeartHome heart_home();

// Starts the soul's flight into the box.
MoveHeart* moveheart_spawn();

}  // namespace battle
