#pragma once
// The battle exit: walks the party's field pictures back to the field actors and restores
// the field music.
#include <array>

#include "core/effects/spawned.h"
#include "engine/instance.h"

namespace battle {

class EndBattle : public eng::Instance, public core::SpawnedEffects {
  ENG_CLASS(EndBattle, eng::Instance)
 public:
  void on_create() override;
  void on_alarm(int n) override;
  void fields(eng::FieldSink& f) const override;

  std::array<eng::Id, 3> marker{eng::noone, eng::noone, eng::noone};

 private:
  bool walks_back() const;
};

}  // namespace battle
