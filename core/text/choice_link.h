#pragma once
// The choice boxes belong to the dialogue layer; the writer makes them by class name and hands
// them the option count through this common parent.
#include "engine/instance.h"

namespace text {

class ChoiceBox : public eng::Instance {
  ENG_CLASS(ChoiceBox, eng::Instance)
 public:
  // The highest option index the writer's code asked for; boxes with a fixed count ignore it.
  virtual void take_choicetotal(double /*choicetotal*/) {}
};

}  // namespace text
