#include "touch/mobile_controls.h"

#include "touch/depth.h"

namespace touch {

void MobileControls::on_create() {
  persistent = true;
  depth = layout_depth(depth);
}

void MobileControls::add_keys() {}

}  // namespace touch
