#pragma once
// Sprite assets: frames, origin and collision masks, registered by name and by number.
#include <string>
#include <vector>

#include "engine/gfx_raster.h"
#include "engine/image.h"

namespace eng {

struct Sprite {
  std::string name;
  int width = 0, height = 0;
  int xorigin = 0, yorigin = 0;
  std::vector<Image> frames;
  // Collision: a precise sprite keeps one mask per frame (1 = solid); every sprite has a
  // bounding box in its own pixels, both edges included.
  bool precise = false;
  std::vector<std::vector<uint8_t>> masks;
  int bbox_left = 0, bbox_top = 0, bbox_right = -1, bbox_bottom = -1;
  // The drawing's record of each frame's runs of one texel, made when the frame is first
  // drawn in parts small enough to be one colour; it goes with the frames it was made from.
  mutable std::vector<raster::SameRuns> same_runs;
  int frame_count() const { return static_cast<int>(frames.size()); }
};

// Adds a sprite; when masks or the box are left empty they are computed from the frames'
// alpha. Returns its number. A sprite of the same name replaces the old one in place.
int sprite_add(Sprite s);
const Sprite* sprite_get(int index);  // nullptr for an unknown or deleted number
// Frees a sprite (a captured picture); its number is not reused and looks up as nothing.
void sprite_delete(int index);
int sprite_find(const std::string& name);  // -1 when unknown
int sprite_count();
// Changes whenever a sprite is replaced or deleted, so what was made from its frames is stale.
int sprite_generation();
const std::string& sprite_name(int index);  // "" for an unknown number

}  // namespace eng
