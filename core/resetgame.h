#pragma once
namespace core {
struct Global;

// What a new game (zorbosetup) and each fight reset both set: the party (Tarn alone in solo
// mode), and the dark world, the plot point, the facing and the rest the fight starts from.
void choose_party(Global& gl);
void place_for_the_fight(Global& gl);

// Prepares the next fight and goes back to the setup room: the party, TP and the clocks anew,
// the numbers, names and items from the stats file again. Modes, `flag`, equipment, carried
// gear, spells and magic stay.
void resetgame();
}  // namespace core
