// Double speed: the rate ramp, the pitch one frame behind, what its end puts back, and the
// speed-run frame clock's seconds under it.
#include "boss/modes/speeder.h"
#include "boss/modes/speedrunner.h"
#include "boss/modes/voices.h"
#include "tests/modes/fixture.h"

namespace {

// The rate climbs by 1 a frame from 30 and stops at 60 on frame 30. Pitch is the previous frame's
// rate over 40: 0.75 on frame 1, and 1.5 from frame 31 on. Running 34 frames covers both limits.
TEST_F(Modes, DoubleSpeedRampsTheRateAndPitchesOneFrameBehind) {
  core::Global& gl = core::g();
  // The slot holds a playing loop's handle, so its pitch is read from the voice, after taking
  // kInstanceBase off the handle. pitch_of reads the sound itself and would miss it.
  gl.batmusic[1] = core::snd_loop(55);  // stands in for the battle loop
  eng::rt().create<boss::Speeder>(0, 0);
  const double voice = core::sound_index("snd_joker_laugh0");
  for (int f = 1; f <= 34; ++f) {
    frames(1);
    const double rate = std::min(30.0 + f, 60.0);
    const double pitch = std::min(30.0 + f - 1, 60.0) / 40;
    ASSERT_EQ(eng::rt().room_speed, rate) << "frame " << f;
    ASSERT_NEAR(pitch_of(voice), pitch, 1e-9) << "frame " << f;
    ASSERT_NEAR(pitch_of(64), pitch, 1e-9) << "the skeleton's clip follows too";
    ASSERT_NEAR(eng::audio().voice_pitch(static_cast<eng::VoiceId>(gl.batmusic[1] - core::kInstanceBase)), pitch, 1e-9);
  }
  eng::rt().destroy_all<boss::Speeder>();
  EXPECT_EQ(eng::rt().room_speed, 30);
  EXPECT_EQ(pitch_of(voice), 1);
  EXPECT_EQ(pitch_of(71), 1);
  EXPECT_NEAR(eng::audio().voice_pitch(static_cast<eng::VoiceId>(gl.batmusic[1] - core::kInstanceBase)), 1.5, 1e-9)
      << "the battle music keeps its pitch";
}

// Slot 3 stays at pitch 1 until chaos mode is set. The flag is switched on while the speeder
// already runs, and the loop joins at the current pitch, 31 / 40 = 0.775, not at the start of the
// ramp.
TEST_F(Modes, DoubleSpeedPitchesTheVariantLoopsOnlyInChaosMode) {
  core::Global& gl = core::g();
  gl.batmusic[1] = core::snd_loop(55);
  gl.batmusic[3] = core::snd_loop(47);
  auto pitch = [&](size_t i) {
    return eng::audio().voice_pitch(static_cast<eng::VoiceId>(gl.batmusic[i] - core::kInstanceBase));
  };
  eng::rt().create<boss::Speeder>(0, 0);
  frames(1);
  EXPECT_EQ(pitch(3), 1);
  gl.chaos_mode = 1;
  frames(1);
  EXPECT_NEAR(pitch(3), 31.0 / 40, 1e-9);
}

TEST_F(Modes, AGameOverLeavesTheRateButResetsTheVoices) {
  eng::rt().create<boss::Speeder>(0, 0);
  // Forty frames are past the end of the ramp, so 60 is the full rate.
  frames(40);
  first<boss::Speeder>()->on_room_end();
  EXPECT_EQ(eng::rt().room_speed, 60);
  EXPECT_EQ(pitch_of(core::sound_index("snd_joker_oh")), 1);
}

TEST_F(Modes, TheFrameClockCountsRealSecondsAtDoubleSpeed) {
  core::Global& gl = core::g();
  eng::rt().create<boss::Speeder>(0, 0);
  // The ramp finishes before the clock is created, so all 150 counted frames run at 60 a second: 2
  // full seconds and 30 frames over.
  frames(30);
  ASSERT_EQ(eng::rt().room_speed, 60);
  eng::rt().create<boss::Speedrunner>(0, 0);
  frames(150);
  EXPECT_EQ(gl.f_timer_seconds, 2);
  EXPECT_EQ(gl.f_timer_frames, 30);
  EXPECT_EQ(boss::speedrun_frame_text(), "00:02:30");
}

}  // namespace
