/*
 * Registers the GameOverInit class with the runtime, then adds the combat sound rows.
 */
#include "battle/combat/combat_setup.h"

#include "battle/combat/combat_sounds.h"
#include "battle/gameover/game_over_init.h"
#include "engine/runtime.h"

namespace battle {

void combat_setup() {
  eng::rt().register_class<GameOverInit>();
  combat_sounds();
}

}  // namespace battle
