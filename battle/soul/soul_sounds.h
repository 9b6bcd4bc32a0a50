#pragma once
// The soul's sounds, by number (names in the sound list).
namespace battle {

constexpr double kSndHurt = 240;               // a hit on the soul
constexpr double kSndTaunt[3] = {89, 90, 91};  // the edited-stats mode mocks a hit

// Adds the rows above to the sound list.
void soul_sounds();

}  // namespace battle
