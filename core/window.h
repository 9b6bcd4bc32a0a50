#pragma once
// Window scale chosen from the display size, and the caption.
#include <string>

namespace core {

// The largest k of 2 to 5 for which the display is strictly wider than 640 k and strictly
// taller than 480 k; 1 when none is.
int window_size_multiplier(int display_w, int display_h);

void windowcaption(const std::string& text);

}  // namespace core
