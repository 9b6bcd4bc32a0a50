#pragma once
// The heroes' walking pictures by facing, looked up by name.
#include <array>

namespace core {

// Sprite numbers indexed by facing: 0 down, 1 right, 2 up, 3 left.
using FacingSprites = std::array<int, 4>;

// Walking pictures of hero id 1 to 3 (any other id gets the first hero's).
FacingSprites walk_sprites(double hero);
// The third hero's blush set: blushing pictures to the right and left, its ordinary ones
// up and down.
FacingSprites blush_sprites();
// The leader's footprint, which meets walls.
int leader_mask();

}  // namespace core
