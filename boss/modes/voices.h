#pragma once
// The boss's ten voices and the skeleton's ten replacements, row by row. The boss's voices
// are found by name, since their numbers belong to the boss's own sound list.
#include <array>

namespace boss {

struct VoicePair {
  const char* voice;   // the boss's voice
  double replacement;  // the skeleton's clip
};
extern const std::array<VoicePair, 10> kVoicePairs;

// The boss voice's number, or -1 when it is not in the sound list.
double voice_number(const VoicePair& p);

// Sets the pitch of all twenty for their later plays.
void voices_pitch(double pitch);

}  // namespace boss
