#pragma once
// The body's two sounds: the warp of vanishing and reappearing, and the voice of turning
// into the scythe.
namespace boss {

constexpr double kWarpSound = 23;           // snd_joker_teleport
constexpr double kMetamorphosisSound = 24;  // snd_joker_metamorphosis

// Adds them to the sound list (a number another table already holds is left as it is).
void body_sounds();

}  // namespace boss
