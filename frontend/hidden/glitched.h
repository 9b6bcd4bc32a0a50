#pragma once
// A crash-like closing screen: a burst of torn colour, a frozen error picture with a drone,
// then the program ends. No room change leads to its room.
#include "engine/instance.h"

namespace frontend {

class Glitched : public eng::Instance {
  ENG_CLASS(Glitched, eng::Instance)
 public:
  static constexpr double kFirst = 30, kSecond = 90;
  static constexpr double kSndBurst = 123, kSndDrone = 124;
  double con = 0;  // 0 first picture, 1 switch, 2 second picture, 3 end

  void on_create() override;
  void on_alarm(int n) override;
  void on_step() override;
  void fields(eng::FieldSink& f) const override;
};

}  // namespace frontend
