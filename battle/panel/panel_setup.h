#pragma once
namespace battle {
// Registers the party panel's, the tension bar's and the battle effects' classes and their
// sound.
void panel_setup();
}  // namespace battle
