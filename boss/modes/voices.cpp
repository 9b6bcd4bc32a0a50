/*
 * Pairs the boss's voices with the skeleton's clips and sets the pitch of both sets together, so
 * whichever is heard matches the game's speed.
 */
#include "boss/modes/voices.h"

#include "core/sound.h"

namespace boss {

// The clip numbers must match the rows in the modes' sound table.
const std::array<VoicePair, 10> kVoicePairs = {{
    {"snd_joker_metamorphosis", 62},
    {"snd_joker_laugh0", 63},
    {"snd_joker_laugh1", 64},
    {"snd_joker_oh", 65},
    {"snd_joker_chaos", 66},
    {"snd_joker_anything", 67},
    {"snd_joker_byebye", 68},
    {"snd_joker_ha0", 69},
    {"snd_joker_ha1", 70},
    {"snd_joker_neochaos", 71},
}};

double voice_number(const VoicePair& p) { return core::sound_index(p.voice); }

void voices_pitch(double pitch) {
  for (const VoicePair& p : kVoicePairs) {
    // A voice absent from the list is skipped, but its clip is still pitched.
    if (const double v = voice_number(p); v >= 0) core::snd_pitch(v, pitch);
    core::snd_pitch(p.replacement, pitch);
  }
}

}  // namespace boss
