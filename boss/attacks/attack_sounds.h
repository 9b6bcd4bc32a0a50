#pragma once
// The patterns' own sounds, and the bombs' requests to the boss, which plays the bursts.
namespace boss {

constexpr double kScytheSound = 22;

// Adds the sounds the patterns play that no other table holds yet.
void attack_sounds_add();
// A bomb's one-shot sound request on every boss: the burst, or (harmlessly) the beep.
void bomb_noise(bool burst);

}  // namespace boss
