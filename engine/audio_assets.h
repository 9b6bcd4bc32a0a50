#pragma once
// Sound assets by number and by name: synthesizer recipes (engine/audio_synth.h) rendered
// into the mixer when added.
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
// Loads every asset into the mixer again whose sound is gone (after Mixer::reset()).
void sound_assets_reload();

}  // namespace eng
