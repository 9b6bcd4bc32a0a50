#pragma once
// The process's runtime and mixer with the sound scripts registered, a plain room, and the
// volume factors at their start values. Time passes through the mixer's silent sink.
#include <gtest/gtest.h>

#include "core/globals.h"
#include "core/sound.h"
#include "engine/audio.h"
#include "engine/runtime.h"

class Sound : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    eng::Runtime& r = eng::rt();
    if (r.room_count() > 0) return;
    for (const char* name : {"snd_a", "snd_b"}) {
      eng::RoomDef d;
      d.name = name;
      r.add_room(d);
    }
    core::sound_setup();
    r.start();
  }
  void SetUp() override {
    core::snd_free_all();
    core::snd_stop_all();
    core::reset_globals();
    core::g().flag[15] = core::g().flag[16] = core::g().flag[17] = 1;
    eng::audio().set_master_gain(1);
    for (int gi = 0; gi < eng::kAudioGroups; ++gi) eng::audio().set_group_gain(gi, 1);
    eng::rt().room_speed = 30;
  }
  void TearDown() override {
    core::snd_free_all();
    core::snd_stop_all();
    eng::rt().destroy_all(eng::Instance::static_class());
  }
  // Lets `ms` milliseconds of sound go by.
  static void pass_ms(double ms) { eng::audio().mix_silent(static_cast<int>(ms * eng::kAudioRate / 1000.0)); }
  static eng::VoiceId voice(double instance) { return static_cast<eng::VoiceId>(instance - core::kInstanceBase); }
  static eng::SoundId mixer_sound(double stream) { return static_cast<eng::SoundId>(stream - core::kStreamBase); }
};
