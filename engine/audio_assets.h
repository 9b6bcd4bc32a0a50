#pragma once
// Sound assets by number and by name: synthesizer recipes (engine/audio_synth.h) rendered
// into the mixer. Each takes its id when added, in order; its samples are made once, before
// anyone can reach the sound.
#include <string>
#include <string_view>

#include "engine/audio.h"

namespace eng {

// Adds a sound asset; false (nothing added) when the number or the name is taken. A recipe
// that does not parse still adds the asset, silent, and says why in `error`.
bool sound_asset_add(int number, std::string_view name, std::string_view recipe, int group, std::string& error);
SoundId sound_asset_id(int number);             // -1 when unknown
int sound_asset_find(std::string_view name);    // -1 when unknown
std::string_view sound_asset_name(int number);  // empty when unknown
// Sounds are made on reaching them (sound_asset_id) until this is called; from then on worker
// threads make the rest meanwhile. The run loop calls it once the first frame is shown.
void sound_assets_make_in_background();
// Loads every asset into the mixer again whose sound is gone (after Mixer::reset()).
void sound_assets_reload();

}  // namespace eng
