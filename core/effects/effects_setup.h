#pragma once

namespace core {

// Registers the screen effects' classes with the runtime.
void effects_setup();

}  // namespace core
