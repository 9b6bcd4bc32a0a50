/*
 * Tries window scales against the display size and hands captions to the engine.
 */
#include "core/window.h"

#include "engine/gfx.h"
#include "engine/system.h"

namespace core {

int window_size_multiplier(int display_w, int display_h) {
  int m = 1;
  // 1920 x 1080 gives 2: k = 3 needs more than 1920 across.
  for (int k = 2; k <= 5; ++k)
    if (display_w > eng::kScreenW * k && display_h > eng::kScreenH * k) m = k;
  return m;
}

void windowcaption(const std::string& text) { eng::window_set_caption(text); }

}  // namespace core
