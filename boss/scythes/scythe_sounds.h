#pragma once
// The scythes' sounds, by number (names in the sound list).
#include "boss/voices/voices.h"

namespace boss {

constexpr double kSndScythe = 22;        // a scythe drawn or thrown (the attacks' list holds it)
constexpr double kSndSwish = 23;         // the cross's arms meet in the middle (the warp swish)
constexpr double kSndSweep = 2;          // the red scythe that sweeps the screen
constexpr double kSndScytheBurst = 250;  // a falling scythe bursts into light
constexpr double kSndRumble = 251;       // under the giant scythe, looped
// The dog's noises that stand in for the blades in dog mode.
constexpr double kSndDogSwish[2] = {kSndBark, kSndYelp1};
constexpr double kSndDogBurst[4] = {kSndYelp1, kSndYelp2, kSndBark, kSndBark2};

// Adds the rows above that the sound list does not hold yet.
void scythe_sounds_add();

}  // namespace boss
