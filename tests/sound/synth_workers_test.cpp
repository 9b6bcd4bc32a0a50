// Sound effects made on worker threads during start-up: the same samples as made at once,
// ids taken in the order the sounds were added, every sound whole when it is first reached.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio.h"
#include "engine/audio_assets.h"
#include "engine/audio_synth.h"

namespace {
const char* const kRecipes[] = {
    "sine f=441 len=0.3 a=0 r=0.05 vol=0.5",
    "square f=640 len=0.05 a=0.001 d=0.02 s=0.6 r=0.02 duty=0.5 lp=4500 vol=0.2",
    "saw f=360 to=300 len=0.07 a=0.002 r=0.03 vib=28:1.2 lp=3200 vol=0.24 | square f=720 to=600 len=0.04 duty=0.125",
    "noise len=0.4 hp=3500 vol=0.1 | tri f=200 detune=8 crush=5 len=0.5 at=0.1",
    "sine f=1250 len=0.9 a=0.01 r=0.05 vib=18:1.4 vol=0.22",
};
}  // namespace

TEST(SynthWorkers, RenderLaterGivesTheSamplesOfRenderNow) {
  std::vector<std::shared_ptr<std::vector<float>>> later;
  std::string err;
  for (int round = 0; round < 4; ++round)
    for (const char* r : kRecipes) {
      later.push_back(std::make_shared<std::vector<float>>());
      ASSERT_TRUE(eng::synth_render_later(r, eng::kAudioRate, later.back(), err)) << err;
    }
  auto bad = std::make_shared<std::vector<float>>();
  EXPECT_FALSE(eng::synth_render_later("buzz f=3", eng::kAudioRate, bad, err));
  EXPECT_FALSE(err.empty());
  eng::synth_wait();
  EXPECT_FALSE(eng::synth_pending());
  EXPECT_TRUE(bad->empty());
  for (size_t i = 0; i < later.size(); ++i) {
    std::string e;
    EXPECT_EQ(*later[i], eng::synth_render(kRecipes[i % std::size(kRecipes)], eng::kAudioRate, e)) << i;
  }
  eng::synth_wait();  // nothing queued: returns at once
}

TEST(SynthWorkers, AssetIdsFollowTheOrderOfAddingAndPlayWhole) {
  std::string err;
  const int first = 91000;
  for (int i = 0; i < 5; ++i)
    ASSERT_TRUE(eng::sound_asset_add(first + i, "snd_worker_" + std::to_string(i), kRecipes[i], 1, err)) << err;
  err.clear();
  EXPECT_TRUE(eng::sound_asset_add(first + 5, "snd_worker_bad", "sine f=abc", 1, err)) << "added, silent";
  EXPECT_FALSE(err.empty());
  eng::SoundId prev = -1;
  for (int i = 0; i < 5; ++i) {
    eng::SoundId id = eng::sound_asset_id(first + i);
    EXPECT_GT(id, prev) << i;
    prev = id;
  }
  EXPECT_FALSE(eng::synth_pending()) << "reaching a sound waits for the workers";
  // The longest one plays to its end: its samples are all there.
  eng::Mixer& m = eng::audio();
  eng::VoiceId v = m.play(eng::sound_asset_id(first + 4), 1, false);
  std::vector<float> out(2 * 1024);
  double energy = 0;
  for (int block = 0; block < 40; ++block) {
    m.mix(out.data(), 1024);
    if (block == 30) { EXPECT_TRUE(m.voice_active(v)) << "0.7 s into a 0.9 s sound"; }
    for (float s : out) energy += std::fabs(s);
  }
  EXPECT_FALSE(m.voice_active(v));
  EXPECT_GT(energy, 100);
}

// A sound reached while the workers are still busy with the ones before it is made at once,
// whole, and keeps the id of its place in the order of adding.
TEST(SynthWorkers, ASoundReachedBeforeItsTurnIsWholeAndKeepsItsId) {
  std::string err;
  const int first = 92000, count = 40;
  const char* const slow = "noise len=1 lp=900 vol=0.2 | saw f=110 to=55 len=1 vib=5:0.5 detune=7";
  const char* const last = kRecipes[3];
  for (int i = 0; i < count - 1; ++i)
    ASSERT_TRUE(eng::sound_asset_add(first + i, "snd_queue_" + std::to_string(i), slow, 1, err)) << err;
  ASSERT_TRUE(eng::sound_asset_add(first + count - 1, "snd_queue_last", last, 1, err)) << err;
  eng::sound_assets_make_in_background();

  eng::SoundId reached = eng::sound_asset_id(first + count - 1);
  auto mixed = [](eng::Mixer& m, eng::SoundId s) {
    eng::VoiceId v = m.play(s, 1, false);
    std::vector<float> out(2 * 1024 * 30);
    for (int block = 0; block < 30; ++block) m.mix(out.data() + 2 * 1024 * block, 1024);
    EXPECT_FALSE(m.voice_active(v)) << "played to its end";
    return out;
  };
  std::vector<float> got = mixed(eng::audio(), reached);
  auto pcm = std::make_shared<eng::Pcm>();
  pcm->data = eng::synth_render(last, eng::kAudioRate, err);
  EXPECT_EQ(got, mixed(eng::audio(), eng::audio().add_pcm(pcm, 1)));

  eng::SoundId prev = -1;
  for (int i = 0; i < count; ++i) {
    eng::SoundId id = eng::sound_asset_id(first + i);
    EXPECT_GT(id, prev) << i;
    prev = id;
  }
}
