#pragma once
// Slot bindings ("controls.ini") and the key-name table shown to the player.
#include <array>
#include <string>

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
// Both binding arrays to the built-in defaults alone, whatever the file holds.
void controls_builtin();
// Fills `asc_def`.
void ascii_input_names();
// The name shown for a key code: its `asc_def` entry, "键" and the number for a code without
// one, "无" for no key, "?" for a value that is no key code (a hand-edited file).
std::string key_display_name(double code);
// The same for a pad button number.
std::string button_display_name(double button);
// Writes all twenty bindings to "controls.ini" in one atomic write; false when it failed.
bool controls_save();

}  // namespace core
