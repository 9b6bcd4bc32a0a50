#pragma once
// "mobile_config.ini": the touch layer's state, section "UI", key "state".
#include "engine/ini.h"

namespace touch {

inline constexpr const char* kStateFile = "mobile_config.ini";

// The state a file holds. A whole number is kept as it is, though only 1, 2 and 3 mean
// something (any other switches nothing and is written back); anything else (a missing key, a
// text, 2.5) reads as 1, the state a file-less start has, so the first Backspace still switches
// the layer on.
double ui_state_from(const eng::IniFile& f);
// Reads the file into ui_state; writes ui_state back (the rest of the file stays as it is).
void ui_state_load();
void ui_state_save();

}  // namespace touch
