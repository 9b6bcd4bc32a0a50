/*
 * Carries ui_state between runs, checking the number on load and writing it unchanged.
 */
#include "touch/state_file.h"

#include <cmath>

#include "core/globals.h"

namespace touch {

double ui_state_from(const eng::IniFile& f) {
  double s = f.read_real("UI", "state", 1);
  // The finite test is needed because infinity equals its own floor.
  return std::isfinite(s) && s == std::floor(s) ? s : 1;
}

void ui_state_load() {
  eng::IniFile f;
  f.load(kStateFile);  // a missing file reads as empty
  core::g().ui_state = ui_state_from(f);
}

void ui_state_save() {
  eng::ini_open(kStateFile);
  eng::ini_write_real("UI", "state", core::g().ui_state);
  eng::ini_close();
}

}  // namespace touch
