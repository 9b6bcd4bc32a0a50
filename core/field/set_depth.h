#pragma once
// Field actors sort by their feet: an actor lower on the screen draws in front.
#include "engine/instance.h"

namespace core {

// depth = 100000 - 10 * (y + the drawn sprite's height).
void set_depth(eng::Instance& self);

// The drawn size of an instance's current sprite (scale included); 0 without a sprite.
double sprite_width(const eng::Instance& self);
double sprite_height(const eng::Instance& self);

}  // namespace core
