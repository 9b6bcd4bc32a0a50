#pragma once
// The reads of the stats file (core/stats/stats_file.h lists its keys).
#include "core/catalogue/fields.h"

namespace core {

// At start, last step of zorbosetup: the fighters' numbers, the boss's name, the items, the
// starting weapons and armors appended, `init_tarn_at`, and the edit check that switches on
// `idiot_baby_mode`. A missing file gives every default and a message box. The gear is
// appended through the catalogue, whose answers land in `caller`.
void load_config(CatalogueFields& caller);

// At each fight reset: the four names, the numbers and the items; no gear, no edit check.
// A missing file gives every default and a non-fatal error report.
void load_config_2();

}  // namespace core
