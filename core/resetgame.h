#pragma once
namespace core {
// Prepares the next fight and goes back to the setup room: the party, TP and the clocks anew,
// the numbers, names and items from the stats file again. Modes, `flag`, equipment, carried
// gear, spells and magic stay.
void resetgame();
}  // namespace core
