/*
 * Watches the boss's voices step by step and swaps a playing one for its paired clip from
 * kVoicePairs.
 */
#include "boss/modes/gusk_voice_replacer.h"

#include "boss/modes/voices.h"
#include "core/sound.h"

namespace boss {

void GuskVoiceReplacer::on_create() { visible = false; }

void GuskVoiceReplacer::on_step() {
  for (const boss::VoicePair& p : boss::kVoicePairs) {
    const double voice = boss::voice_number(p);
    // A negative number means the voice is not in the sound list.
    if (voice < 0 || core::snd_is_playing(voice) == 0) continue;
    core::snd_stop(voice);
    // Stopped first so that a clip still sounding starts over instead of overlapping itself.
    core::snd_stop(p.replacement);
    core::snd_play(p.replacement);
  }
}

}  // namespace boss
