/*
 * Runs the five setup functions one after another, core first and touch last.
 */
#include "app/game.h"

#include "battle/setup.h"
#include "boss/setup.h"
#include "core/setup.h"
#include "frontend/setup.h"
#include "touch/setup.h"

namespace app {
void setup_game() {
  core_setup();
  battle_setup();
  boss_setup();
  frontend_setup();
  touch_setup();
}
}  // namespace app
