#pragma once
// The 640x480 picture scaled into a window's own 32-bit pixels, so presenting in software is
// one pass: nearest-neighbour scaling, the channel order of the window, black bars around it.
#include <cstdint>

#include "engine/image.h"

namespace app {

struct Viewport {
  int x = 0, y = 0, w = 0, h = 0;
};
// Where the picture lands in a window of this size: as wide or as tall as the window, its
// aspect kept, centred, the rest black.
Viewport fit_viewport(int window_w, int window_h, int picture_w, int picture_h);

struct PixelTarget {
  uint32_t* pixels = nullptr;
  int pitch = 0;  // bytes per row
  int w = 0, h = 0;
  bool swap_rb = false;  // the window keeps red where the picture keeps blue
};
// Fills the whole target: the picture scaled into fit_viewport(), black around it.
void scale_into(const eng::Image& picture, const PixelTarget& to);

}  // namespace app
