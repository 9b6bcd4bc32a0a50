#pragma once
// The dog-mode kill: the sad dog trembles, whimpers, comes apart into drifting pixels, and
// the game leaves the battle for the quiet closing room with every sound stopped.
#include "engine/instance.h"

namespace boss {

class WyndogSad : public eng::Instance {
  ENG_CLASS(WyndogSad, eng::Instance)
 public:
  static constexpr double kTremble = 90, kWhimper = 30, kDissolve = 10;
  static constexpr double kSndWhimper = 109, kSndDissolve = 126;

  double con = 0;

  void on_create() override;
  void on_alarm(int n) override;
  void on_step() override;
  void fields(eng::FieldSink& f) const override;
};

}  // namespace boss
