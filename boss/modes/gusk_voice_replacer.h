#pragma once
// Skeleton mode: a boss voice that starts is stopped at once and the skeleton's clip for it
// starts over from the beginning.
#include "engine/instance.h"

namespace boss {

class GuskVoiceReplacer : public eng::Instance {
  ENG_CLASS(GuskVoiceReplacer, eng::Instance)
 public:
  void on_create() override;
  void on_step() override;
};

}  // namespace boss
