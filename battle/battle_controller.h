#pragma once
// SCAFFOLD: stand-in until the controller lands.
#include "engine/instance.h"
namespace battle {
class BattleController : public eng::Instance {
  ENG_CLASS(BattleController, eng::Instance)
 public:
  void fields(eng::FieldSink& f) const override { f("grazenoise", grazenoise); }
  double grazenoise = 0;
};
}  // namespace battle
