#pragma once
// Double speed: the frame rate climbs from 30 to 60, one frame per second a frame, and the
// battle music and the boss's voices follow it in pitch, one frame behind.
#include "engine/instance.h"

namespace boss {

class Speeder : public eng::Instance {
  ENG_CLASS(Speeder, eng::Instance)
 public:
  static constexpr double kTop = 60, kNormal = 30;
  void on_create() override;
  void on_end_step() override;
  void on_destroy() override;
  void on_room_end() override;
};

}  // namespace boss
