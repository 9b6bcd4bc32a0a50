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

// The ways of writing pixels, all giving the same ones: plain C++, SSE2, and AVX2 where the
// processor has it.
enum class ScalePath { plain, sse2, avx2 };
bool scale_path_available(ScalePath path);
ScalePath fastest_scale_path();

// Fills the whole target: the picture scaled into fit_viewport(), black around it.
void scale_into(const eng::Image& picture, const PixelTarget& to, ScalePath path = fastest_scale_path());

// Scales picture after picture into the same window, writing only the pixels of what changed
// since the last one: most of a frame stays as it was, and writing the window's memory is
// what a present costs.
class WindowScaler {
 public:
  WindowScaler() = default;
  explicit WindowScaler(ScalePath path) : path_(path) {}
  // `fresh`: the target's pixels are not those the last call left (a new window surface).
  // A target of another place, size, pitch or channel order is redrawn whole as well.
  void scale(const eng::Image& picture, const PixelTarget& to, bool fresh);

 private:
  ScalePath path_ = fastest_scale_path();
  PixelTarget target_;  // the last call's
  eng::Image last_;     // the picture the target shows
};

}  // namespace app
