#pragma once
// The battle entry: lays out the battle, dashes the party's field pictures to their battle
// places, strikes a pose and then hands over to the battle controller.
#include <array>

#include "core/effects/spawned.h"
#include "engine/instance.h"

namespace battle {

class EncounterBasic : public eng::Instance, public core::SpawnedEffects {
  ENG_CLASS(EncounterBasic, eng::Instance)
 public:
  static constexpr double kDashSteps = 10;
  static constexpr double kPoseSteps = 15;

  void on_create() override;
  void on_step() override;
  void fields(eng::FieldSink& f) const override;

  double timer = 0;                                                   // steps run
  std::array<eng::Id, 3> marker{eng::noone, eng::noone, eng::noone};  // 0 the leader, 1-2 the followers

 private:
  void strike_pose();
};

}  // namespace battle
