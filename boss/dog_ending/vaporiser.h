#pragma once
// Breaking a sprite frame into particles: the vaporiser reads the frame's pixels back from a
// render surface and leaves one rising speck per fully opaque pixel, top rows first.
#include <cstdint>

#include "engine/instance.h"

namespace boss {

// Its maker sets the sprite, frame and scales; it does all its work in its first draw.
class Vaporiser : public eng::Instance {
  ENG_CLASS(Vaporiser, eng::Instance)
 public:
  void on_create() override;
  void on_draw() override;
};

class VaporPixel : public eng::Instance {
  ENG_CLASS(VaporPixel, eng::Instance)
 public:
  double delay = 0;  // frames to wait before rising
  double rising = 0;

  void on_create() override;
  void on_step() override;
  void on_animation_end() override;
  void fields(eng::FieldSink& f) const override;
};

}  // namespace boss
