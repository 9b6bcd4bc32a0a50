#pragma once
// The carried lists (`item`, `weapon`, `armor`, `keyitem`): slots 0-11 hold ids, 0 = empty,
// and entry 12 is the stop mark set to 999 while an id is appended.
#include "core/globals.h"

namespace core {

using List = Arr<double, kListSlots>;
constexpr double kStopMark = 999;

// Puts `id` into the first empty slot 0-11; false (list unchanged) when none is empty.
bool list_append(List& list, double id);

}  // namespace core
