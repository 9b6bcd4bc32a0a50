#pragma once
// Losing the battle: every sound stops, the last picture is kept in `screenshot` and the game
// goes to the game-over screen.
namespace battle {

void gameover();

}  // namespace battle
