#pragma once
// The sounds of healing and of losing the battle, by number (names in the sound list).
namespace battle {

constexpr double kSndHeal = 230;
constexpr double kSndGameover = 231;       // the fatal hit
constexpr double kSndGameoverTaunt = 232;  // the edited-stats mode laughs at the loss
constexpr double kSndHeartBreak = 233;     // the soul cracks
constexpr double kSndHeartShatter = 234;   // the soul bursts into shards

// Adds the rows above to the sound list.
void combat_sounds();

}  // namespace battle
