#pragma once
// The MODE page's rows: label, the switch each flips, and the note shown for it.
#include <string>

namespace frontend::party_menu {

constexpr int kModeRows = 9;  // the last one hidden
// The note of a row ("" outside the table).
std::string mode_note(double row);

}  // namespace frontend::party_menu
