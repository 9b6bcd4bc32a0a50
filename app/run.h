#pragma once
#include "app/options.h"

namespace app {
// Runs the game with these options; returns the exit status.
int run(const Options& o, void (*extra_setup)() = nullptr);
}  // namespace app
