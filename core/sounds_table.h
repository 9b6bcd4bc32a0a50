#pragma once
// The game's sound list: every sound effect by number and name, as a synthesizer recipe
// (engine/audio_synth.h) and an audio group. A subsystem adds its sounds as rows of a table
// of its own and hands it to sounds_add() in its setup; numbers and names must be new.
#include <span>
#include <string_view>

namespace core {

constexpr int kMusicGroup = 0;    // streams
constexpr int kEffectsGroup = 1;  // effects, gain flag[15] when the settings page applies it

struct SoundRow {
  int number;          // 0 to 99999, never 148 (the empty-slot mark)
  const char* name;    // "snd_..."
  const char* recipe;  // synthesizer recipe
  int group = kEffectsGroup;
};

// The core's own rows (voices of the text styles, menu feedback, chimes).
std::span<const SoundRow> core_sound_rows();

}  // namespace core
