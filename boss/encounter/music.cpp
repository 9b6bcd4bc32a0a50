/*
 * Picks the songs and levels for the pre-fight and the battle from the mode flags, and sets the
 * boss's voices back to normal pitch. Both getters index their table with look(), so the rows must
 * keep the order of Look, and a new look needs a row in each.
 */
#include "boss/encounter/music.h"

#include "boss/voices/voices.h"
#include "core/globals.h"
#include "core/sound.h"

namespace boss {
namespace {

enum Look { kNormal, kSkeleton, kDog };

constexpr PrefightMusic kPrefight[] = {
    {"prejoker.ogg", 0.75, 0.85, 0.75, 0.7, 0.75},
    {"pregusk.ogg", 0.9, 1, 0.9, 0.9, 1},
    {"predog.ogg", 0.95, 1, 1, 0.95, 1},
};
constexpr BattleMusic kBattle[] = {
    {"joker.ogg", "joker_reversed.ogg", "joker_upsidedown.ogg"},
    {"gusk.ogg", "gusk_reversed.ogg", "gusk_upsidedown.ogg"},
    {"dogbattle.ogg", "dogbattle_reversed.ogg", "dogbattle_upsidedown.ogg"},
};

Look look() {
  const core::Global& gl = core::g();
  // Tested first, so the dog wins when both modes are on.
  if (gl.dodiz_mode == 1) return kDog;
  if (gl.zorbo_mod == 1) return kSkeleton;
  return kNormal;
}

// The skeleton's ten replacements of the boss's voices.
constexpr const char* kSkeletonVoices[] = {
    "snd_gusk_metamorphosis", "snd_gusk_laugh0", "snd_gusk_laugh1", "snd_gusk_oh",  "snd_gusk_chaos",
    "snd_gusk_anything",      "snd_gusk_byebye", "snd_gusk_ha0",    "snd_gusk_ha1", "snd_gusk_neochaos"};

}  // namespace

const PrefightMusic& prefight_music() { return kPrefight[look()]; }
const BattleMusic& battle_music() { return kBattle[look()]; }

void voice_pitches_reset() {
  for (double v :
       {24.0, kSndLaugh0, kSndLaugh1, kSndOh, kSndChaos, kSndAnything, kSndByebye, kSndHa0, kSndHa1, kSndNeochaos})
    core::snd_pitch(v, 1);
  // Found by name, and a negative index, meaning no such sound, is passed over.
  for (const char* name : kSkeletonVoices)
    if (const double n = core::sound_index(name); n >= 0) core::snd_pitch(n, 1);
}

}  // namespace boss
