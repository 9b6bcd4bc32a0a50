#pragma once
// The boss's ACT menu entries, written into its monster slot's act tables.
#include <cstddef>

namespace boss {

// The act number the boss reads from its `acting` (the act slot + 1).
enum class Act { none, check, pirouette, hypnosis, turn_yellow };
Act act_of(double acting);

void write_act_table(size_t slot);

}  // namespace boss
