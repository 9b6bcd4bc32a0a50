#pragma once
namespace battle {
// The combat rules' sounds and the game-over screen.
void combat_setup();
}  // namespace battle
