// The mixer under load: 16 effect voices (looped, re-pitched, fading) and two music streams,
// mixed as the device would; reports the mixer's time per game frame.
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/audio_sdl.h"
#include "bench/bench.h"
#include "engine/audio.h"
#include "engine/audio_synth.h"

namespace {

// The rendered music, wherever the benchmark is started from.
std::string music_file(const std::string& name) {
  for (const char* dir : {"mus/", "playdir/mus/", "build/playdir/mus/", "../build/playdir/mus/"})
    if (std::filesystem::exists(dir + name)) return dir + name;
  return "mus/" + name;
}

}  // namespace

BENCH(mix) {
  eng::Mixer m(32);
  const char* recipes[] = {
      "square f=640 len=0.05 a=0.001 d=0.02 s=0.6 r=0.02 duty=0.5 lp=4500 vol=0.2",
      "saw f=360 to=300 len=0.07 a=0.002 r=0.03 vib=28:1.2 lp=3200 vol=0.24",
      "sine f=1046.5 len=0.9 a=0.002 d=0.85 s=0 r=0.05 vol=0.32 | sine f=2093 len=0.5 d=0.45 s=0 vol=0.12",
      "noise lp=3000 len=0.3 a=0.001 d=0.2 s=0.2 r=0.05 vol=0.3"};
  eng::SoundId fx[4];
  for (int i = 0; i < 4; ++i) {
    std::string err;
    auto p = std::make_shared<eng::Pcm>();
    p->data = eng::synth_render(recipes[i], eng::kAudioRate, err);
    fx[i] = m.add_pcm(p, 1);
  }
  for (int i = 0; i < 16; ++i) {
    eng::VoiceId v = m.play(fx[i % 4], 50, true);
    m.set_voice_pitch(v, 0.8 + 0.05 * i);
    m.set_voice_gain(v, 0.05, 2000 + 100.0 * i);
  }
  int streams = 0;
  for (const char* name : {"joker.ogg", "joker_reversed.ogg"}) {
    eng::SoundId s = m.open_stream(music_file(name));
    if (s < 0) continue;
    ++streams;
    eng::VoiceId v = m.play(s, 90, true);
    m.set_voice_pitch(v, 1.05);  // re-pitched, as double speed does
    m.set_voice_gain(v, 0.5);
  }
  const int frames_per_tick = eng::kAudioRate / 30;  // one game frame at 30 per second
  const int ticks = 30 * 20;                         // 20 seconds of sound
  std::vector<float> buf(static_cast<size_t>(frames_per_tick) * 2);
  m.mix(buf.data(), frames_per_tick);  // warm up: decoders primed
  double t0 = bench::now();
  for (int i = 0; i < ticks; ++i) m.mix(buf.data(), frames_per_tick);
  double dt = bench::now() - t0;
  double per_tick_ms = dt * 1000 / ticks;
  const int block = app::kAudioDeviceBlock;
  std::printf(
      "mix: %d voices + %d streams: %.3f ms per game frame (%d frames), %.3f ms per %d-frame "
      "device callback (which lasts %.1f ms), %.2f%% of real time\n",
      m.active_voices() - streams, streams, per_tick_ms, frames_per_tick, per_tick_ms * block / frames_per_tick, block,
      1000.0 * block / eng::kAudioRate, 100 * dt / (ticks / 30.0));
}
