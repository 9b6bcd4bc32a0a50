/*
 * Feeds the engine's mixer to an SDL playback device through a callback, or advances it by hand
 * once per frame when no device is open. The stored device id is the switch: while it is zero,
 * audio_close does nothing and audio_frame does the mixing itself; once it is set, a second
 * audio_open returns at once.
 */
#include "app/audio_sdl.h"

#include <SDL2/SDL.h>

#include <cmath>
#include <cstdio>

#include "engine/audio.h"

namespace app {
namespace {

SDL_AudioDeviceID& device() {
  static SDL_AudioDeviceID d = 0;
  return d;
}

int& device_block() {
  static int n = 0;
  return n;
}

void callback(void*, Uint8* stream, int len) {
  // SDL gives the length in bytes; a stereo float frame takes 8, so 4096 bytes ask for 512 frames.
  eng::audio().mix(reinterpret_cast<float*>(stream), len / static_cast<int>(2 * sizeof(float)));
}

}  // namespace

void audio_open(bool headless) {
  if (headless || device()) return;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    std::fprintf(stderr, "no audio: %s; the game runs silent\n", SDL_GetError());
    return;
  }
  SDL_AudioSpec want{};
  want.freq = eng::kAudioRate;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = kAudioDeviceBlock;
  want.callback = callback;
  SDL_AudioSpec have{};
  // No changes allowed: SDL converts to whatever the hardware takes.
  device() = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (!device()) {
    std::fprintf(stderr, "no audio device: %s; the game runs silent\n", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  device_block() = have.samples;
  // SDL opens a device paused; from here the callback runs on SDL's own thread.
  SDL_PauseAudioDevice(device(), 0);
}

int audio_device_block() { return device() ? device_block() : 0; }

int audio_frames_per_tick(double room_speed) {
  // Zero or a negative speed counts as 30, which also keeps the division defined.
  double speed = room_speed > 0 ? room_speed : 30;
  return static_cast<int>(std::lround(eng::kAudioRate / speed));
}

void audio_frame(double room_speed) {
  if (!device()) eng::audio().mix_silent(audio_frames_per_tick(room_speed));
}

void audio_close() {
  if (!device()) return;
  SDL_CloseAudioDevice(device());
  device() = 0;
  device_block() = 0;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace app
