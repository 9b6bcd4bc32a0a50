#include "engine/audio_assets.h"

#include <map>
#include <memory>

#include "engine/audio_synth.h"

namespace eng {
namespace {

struct Asset {
  std::string name;
  std::string recipe;
  int group = 0;
  SoundId id = -1;
};

struct Assets {
  std::map<int, Asset> by_number;
  std::map<std::string, int, std::less<>> by_name;
};
Assets& assets() {
  static Assets a;
  return a;
}

// The id is taken now, in order; the samples are made on the synthesizer's workers and are
// waited for before anyone can reach the sound (sound_asset_id).
std::string load(Asset& a) {
  std::string err;
  auto pcm = std::make_shared<Pcm>();
  synth_render_later(a.recipe, kAudioRate, std::shared_ptr<std::vector<float>>(pcm, &pcm->data), err);
  a.id = audio().add_pcm(std::move(pcm), a.group);
  return err;
}

}  // namespace

bool sound_asset_add(int number, std::string_view name, std::string_view recipe, int group, std::string& error) {
  Assets& s = assets();
  if (s.by_number.count(number) || s.by_name.count(name)) {
    error = "number or name taken";
    return false;
  }
  Asset& a = s.by_number[number];
  a.name = name;
  a.recipe = recipe;
  a.group = group;
  s.by_name[a.name] = number;
  error = load(a);
  return true;
}

SoundId sound_asset_id(int number) {
  synth_wait();
  auto it = assets().by_number.find(number);
  return it == assets().by_number.end() ? -1 : it->second.id;
}

int sound_asset_find(std::string_view name) {
  auto it = assets().by_name.find(name);
  return it == assets().by_name.end() ? -1 : it->second;
}

std::string_view sound_asset_name(int number) {
  auto it = assets().by_number.find(number);
  return it == assets().by_number.end() ? std::string_view{} : std::string_view(it->second.name);
}

void sound_assets_reload() {
  for (auto& [n, a] : assets().by_number)
    if (!audio().sound_exists(a.id)) load(a);
}

}  // namespace eng
