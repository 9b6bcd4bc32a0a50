#pragma once
// The hint pointing the player to the party menu's MODE page; gone for good once that page
// was opened, hidden while any page is open.
#include "engine/instance.h"

namespace frontend {

class PickMode : public eng::Instance {
  ENG_CLASS(PickMode, eng::Instance)
 public:
  void on_create() override;
  void on_step() override;
};

}  // namespace frontend
