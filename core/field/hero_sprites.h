#pragma once
// The heroes' walking pictures by facing, looked up by name.
#include <array>

#include "engine/instance.h"

namespace core {

// Sprite numbers indexed by facing: 0 down, 1 right, 2 up, 3 left.
struct FacingSprites : std::array<int, 4> {
  FacingSprites() : std::array<int, 4>{-1, -1, -1, -1} {}
  int& dsprite() { return (*this)[0]; }
  int& rsprite() { return (*this)[1]; }
  int& usprite() { return (*this)[2]; }
  int& lsprite() { return (*this)[3]; }
  // The four as "dsprite", "rsprite", "usprite", "lsprite" by sprite name.
  void dump(eng::FieldSink& f) const;
};

// Walking pictures of hero id 1 to 3 (any other id gets the first hero's).
FacingSprites walk_sprites(double hero);
// The third hero's blush set: blushing pictures to the right and left, its ordinary ones
// up and down.
FacingSprites blush_sprites();
// The leader's footprint, which meets walls.
int leader_mask();

}  // namespace core
