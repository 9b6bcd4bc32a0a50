#pragma once
namespace battle {
// Registers the party panel's, the tension bar's and the battle effects' classes, their sound
// and their test rooms.
void panel_setup();
}  // namespace battle
