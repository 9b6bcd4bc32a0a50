#pragma once
// A configurable layout's file: section "CONFIG", one number per value.
#include <string>

#include "engine/ini.h"
#include "touch/layout_table.h"

namespace touch {

// Reads the table's keys, each with the current value as its default, then makes the values
// safe to use (see make_safe).
void read_layout(const eng::IniFile& f, const LayoutTable& s, LayoutValues& v);

// What a hand-edited or broken file may not do to the layer, and what it gets instead:
//   size factors stay within 1..10 (below 1 the editor could never shrink them; above 10 one
//   control covers the screen);
//   the joystick's look is 0 or 1, anything else is 0;
//   the opacity stays within 0.1..1, the editor's range;
//   every control keeps at least a quarter of its width and height on the 640 x 480 overlay,
//   so it can still be touched and dragged back.
// Values that are not numbers never get here: the reader keeps the default for them.
void make_safe(const LayoutTable& s, LayoutValues& v);

// Writes every key of the table into its file (other contents of the file stay).
void write_layout(const LayoutTable& s, const LayoutValues& v);

}  // namespace touch
