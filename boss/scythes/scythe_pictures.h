#pragma once
// The pictures the scythes wear in each mode (the jester, the skeleton, the dog), and the
// light column and the finale's screen props.
#include "engine/instance.h"

namespace boss {

struct ScythePictures {
  int blade = -1;       // a thrown, falling or sweeping scythe
  int cross_arm = -1;   // an arm of the turning cross
  int blade_mask = -1;  // the blade's shape, whatever the mode draws
  int big_mask = -1;    // the sweeping scythe's shape
  int column = -1;      // the light column; also the white-out
  int strip = -1;       // the finale's darkening strip
};

// Looked up by the current mode (`zorbo_mod`, `dodiz_mode`).
ScythePictures scythe_pictures();

// How a scythe is drawn (opacity, scales, angle, tint), for the state dump.
void picture_fields(const eng::Instance& i, eng::FieldSink& f);

}  // namespace boss
