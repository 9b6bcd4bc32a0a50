#pragma once
// The depth every touch layout takes under mobile_prioritize_display: 1 and 2 put it in front
// of everything, 0 keeps the depth it was created with.
#include "core/globals.h"

namespace touch {

inline double layout_depth(double created_with) {
  double p = core::g().mobile_prioritize_display;
  return p == 1 ? -16000 : p == 2 ? -999999 : created_with;
}

}  // namespace touch
