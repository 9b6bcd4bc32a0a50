#pragma once
// The soul the player steers in the bullet box.
#include "engine/instance.h"

namespace battle {

class Heart : public eng::Instance {
  ENG_CLASS(Heart, eng::Instance)
 public:
  void fields(eng::FieldSink& f) const override;

  double wspeed = 4;      // pixels per frame
  double boundaryup = 0;  // extra room below the lower screen limit
  double dmgnoise = 0;    // 1: a hit landed, play the hurt sound
};

}  // namespace battle
