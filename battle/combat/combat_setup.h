#pragma once
namespace battle {
// The combat rules' sounds, the game-over screen and their test rooms.
void combat_setup();
}  // namespace battle
