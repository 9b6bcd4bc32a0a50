#pragma once
// The renderer's own state, shared by the drawing files of the engine (not for game code).
#include <map>
#include <vector>

#include "engine/gfx.h"
#include "engine/gfx_raster.h"

namespace eng::gfx {

struct State {
  Image screen{kScreenW, kScreenH, 0xFF000000};
  uint32_t colour = 0xFFFFFF;
  double alpha = 1;
  raster::Affine phase;      // room or GUI coordinates -> picture pixels
  std::vector<int> targets;  // surface stack; empty = the picture
  std::map<int, Image> surfaces;
  int next_surface = 1;
  int next_capture = 1;
  int font = 0;
  HAlign halign = fa_left;
  VAlign valign = fa_top;
  bool presented = false;
  Presentation presentation;
  Image presented_image;
};
State& st();

// The image drawing goes to now and the transform from drawing coordinates to its pixels.
// A freed surface as target yields nullptr (nothing is drawn).
Image* target();
raster::Affine to_target();

}  // namespace eng::gfx
