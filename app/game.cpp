#include "app/game.h"

#include "core/setup.h"

namespace app {
void setup_game() { core_setup(); }
}  // namespace app
