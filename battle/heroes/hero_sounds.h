#pragma once
// The hero actors' sounds, by number (names in the sound list).
namespace battle {

constexpr double kSndSwing = 2150;     // a FIGHT swing
constexpr double kSndCritical = 2151;  // a perfect press
constexpr double kSndHeavyHit = 2152;  // Wenda's blow landing

// Adds the rows above to the sound list.
void hero_sounds();

}  // namespace battle
