#pragma once
#include "engine/instance.h"

namespace core {

// Stops the calling actor: frame 0, no animation, no speed.
void halt(eng::Instance& self);

}  // namespace core
