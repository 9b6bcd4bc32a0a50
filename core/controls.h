#pragma once
// Slot bindings ("controls.ini") and the key-name table shown to the player.
#include <array>

#include "core/globals.h"

namespace core {

constexpr double kNoKey = -1;      // a slot without a key
constexpr double kNoButton = 999;  // a slot without a pad button

// Default key code and pad button of each slot: down, right, up, left, confirm, cancel, menu,
// second confirm, second cancel, second menu.
constexpr std::array<double, kSlots> kDefaultKeys{40, 39, 38, 37, 90, 88, 67, 13, 16, 17};
constexpr std::array<double, kSlots> kDefaultButtons{1, 3, 0, 2, 13, 12, 15, 999, 999, 999};

// Both binding arrays to the defaults, then each binding the file "controls.ini" holds.
void controls_default();
// Fills `asc_def`.
void ascii_input_names();

}  // namespace core
