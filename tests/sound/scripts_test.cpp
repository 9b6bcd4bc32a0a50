// The sound scripts over effect sounds: plays, single plays, stops, pitches, timed gains,
// the music gain split, and values that name nothing.
#include <cmath>
#include <limits>
#include <set>
#include <string>

#include "core/sounds_table.h"
#include "engine/audio_assets.h"
#include "engine/audio_synth.h"
#include "engine/system.h"
#include "tests/sound/fixture.h"

namespace {

using namespace core;

// Runs first: the guard for a frame rate not measured yet, then the measured rate.
TEST_F(Sound, TimedGainUsesTheMeasuredFrameRateAndTheRoomSpeedBeforeIt) {
  // Sound 3 loops, so the same instance stays alive through both halves of the test, and each fade
  // continues on the gain the last one left.
  double inst = snd_loop(3);
  if (eng::fps_measured() == 0) {
    eng::rt().room_speed = 60;
    snd_volume(inst, 0, 20);  // 20 frames at 60 per second
    // The fade lasts 20 / 60 s = 333 ms, so 1000 / 6 = 167 ms is its middle and the gain reads
    // 0.5; the second equal step reaches 0.
    pass_ms(1000.0 / 6);
    EXPECT_NEAR(eng::audio().voice_gain(voice(inst)), 0.5, 0.01);
    pass_ms(1000.0 / 6);
    EXPECT_NEAR(eng::audio().voice_gain(voice(inst)), 0, 1e-9);
    eng::rt().room_speed = 30;
  }
  // Two seconds' worth of 33 ms frames settle the measurement at 30. The assert after it stops the
  // test early, because the timings below are worked out from that rate.
  for (int i = 0; i < 60; ++i) eng::clock_frame(1.0 / 30);
  ASSERT_EQ(eng::fps_measured(), 30);
  eng::rt().room_speed = 60;  // the measured rate wins over the nominal one
  snd_volume(inst, 1, 0);
  EXPECT_NEAR(eng::audio().voice_gain(voice(inst)), 1, 1e-9);  // 0 frames: at once
  snd_volume(inst, 0, 20);                                     // 20 frames at a measured 30 per second: 667 ms
  // Half of 667 ms. If the nominal 60 were used, the fade would last only 333 ms and the gain
  // would already be 0 here instead of 0.5.
  pass_ms(1000.0 / 3);
  EXPECT_NEAR(eng::audio().voice_gain(voice(inst)), 0.5, 0.01);
  // Stops 10 ms short of the end, where the gain is still 10 / 667 = 0.015; the 11 ms that follow
  // carry it just past the end.
  pass_ms(1000.0 / 3 - 10);
  EXPECT_GT(eng::audio().voice_gain(voice(inst)), 0.005);
  pass_ms(11);
  EXPECT_NEAR(eng::audio().voice_gain(voice(inst)), 0, 1e-9);
}

TEST_F(Sound, PlaySingleNeverDoublesAVoiceLine) {
  double voice_line = sound_index("snd_txtjoker");
  ASSERT_GE(voice_line, 0);
  snd_play_single(voice_line);
  snd_play_single(voice_line);
  EXPECT_EQ(eng::audio().active_voices(), 1);
  EXPECT_EQ(snd_is_playing(voice_line), 1);
  pass_ms(500);  // the line has ended
  EXPECT_EQ(snd_is_playing(voice_line), 0);
  snd_play_single(voice_line);
  EXPECT_EQ(snd_is_playing(voice_line), 1);
  snd_play(voice_line);  // a plain play doubles it
  EXPECT_EQ(eng::audio().active_voices(), 2);
}

// These scripts take either a sound number or the handle of one play. Two loops share sound 3 to
// show the difference, and the loop of sound 48 is the control that must stay untouched until
// everything stops.
TEST_F(Sound, StopPauseAndResumeActOnEveryInstanceOfASoundOrOnOneInstance) {
  double a = snd_loop(3), b = snd_loop(3), c = snd_loop(48);
  snd_pause(3);
  EXPECT_TRUE(eng::audio().voice_paused(voice(a)) && eng::audio().voice_paused(voice(b)));
  EXPECT_FALSE(eng::audio().voice_paused(voice(c)));
  EXPECT_EQ(snd_is_playing(a), 1);  // paused is still playing
  // A pause made through the sound number can be lifted for one instance alone, so the paused
  // state belongs to each voice and not to the sound.
  snd_resume(b);
  EXPECT_TRUE(eng::audio().voice_paused(voice(a)));
  EXPECT_FALSE(eng::audio().voice_paused(voice(b)));
  snd_stop(a);
  EXPECT_EQ(snd_is_playing(a), 0);
  EXPECT_EQ(snd_is_playing(3), 1);
  snd_stop(3);
  EXPECT_EQ(snd_is_playing(b), 0);
  EXPECT_EQ(snd_is_playing(c), 1);
  snd_stop_all();
  EXPECT_EQ(snd_is_playing(c), 0);
}

TEST_F(Sound, PitchSetOnASoundHoldsForItsLaterPlays) {
  double chime = sound_index("snd_chime");
  // Measures a play by mixing 100 frames at a time until it ends, so the result is rounded up to a
  // multiple of 100; hence the tolerance of 200 below. The cap keeps a play that never ends from
  // hanging the test.
  auto length = [&](double inst) {
    int n = 0;
    while (snd_is_playing(inst) == 1 && n < 200000) {
      eng::audio().mix_silent(100);
      n += 100;
    }
    return n;
  };
  int normal = length(snd_play(chime));
  snd_pitch(chime, 1.5);
  int first = length(snd_play(chime));
  int second = length(snd_play(chime));
  EXPECT_NEAR(first, normal / 1.5, 200);
  EXPECT_EQ(first, second);
  double inst = snd_play(chime);
  // The sound still has pitch 1.5, so this play runs at 1.5 x 2 = 3 times the speed.
  snd_pitch(inst, 2);  // an instance's pitch multiplies the sound's
  EXPECT_NEAR(length(inst), normal / 3.0, 200);
  // The pitch would otherwise stay on the sound for whatever plays it next.
  snd_pitch(chime, 1);
}

TEST_F(Sound, MusicLoopExtSplitsTheGainBetweenSoundAndInstance) {
  // This flag scales music gains. It enters both factors: the sound gets 0.7 x 0.5 = 0.35 and the
  // instance 1 x 0.5 = 0.5.
  g().flag[16] = 0.5;
  double s = sound_index("snd_phone");
  double inst = mus_loop_ext(s, 0.7, 1);
  EXPECT_NEAR(eng::audio().sound_gain(eng::sound_asset_id(static_cast<int>(s))), 0.35, 1e-12);
  EXPECT_NEAR(eng::audio().voice_gain(voice(inst)), 0.5, 1e-12);
  // Heard at 0.7 x 0.5 x 0.5; a later mus_volume on the instance replaces only its factor.
  mus_volume(inst, 1, 0);
  EXPECT_NEAR(eng::audio().voice_gain(voice(inst)), 0.5, 1e-12);
  EXPECT_NEAR(eng::audio().sound_gain(eng::sound_asset_id(static_cast<int>(s))), 0.35, 1e-12);
  // Given the sound instead of an instance, the call replaces the sound's factor: 0.2 x 0.5 = 0.1.
  mus_volume(s, 0.2, 0);
  EXPECT_NEAR(eng::audio().sound_gain(eng::sound_asset_id(static_cast<int>(s))), 0.1, 1e-12);
  double once = mus_play(s);
  EXPECT_NEAR(eng::audio().voice_gain(voice(once)), 0.5, 1e-12);
  snd_volume(s, 1, 0);
}

TEST_F(Sound, MusicOutlivesEffectsWhenTheVoicesRunOut) {
  double music = mus_loop(sound_index("snd_phone"));
  // Twice as many plays as voices fill the mixer and then force replacements. The music started
  // first, so it would be the first to go if it ranked equal with the effects.
  for (int i = 0; i < eng::audio().voice_count() * 2; ++i) snd_play(3);
  EXPECT_EQ(snd_is_playing(music), 1);
  EXPECT_EQ(eng::audio().active_voices(), eng::audio().voice_count());
}

TEST_F(Sound, ValuesThatNameNothingDoNothing) {
  double playing = snd_loop(3);
  double finished = snd_play(48);
  pass_ms(500);
  ASSERT_EQ(snd_is_playing(finished), 0);
  // Covers the reserved "nothing" value, unassigned and negative numbers, a fraction, stream
  // handles with no stream open, a play that has ended, and values too large or not finite to be a
  // number of anything.
  const double nothing[] = {kNothingLoaded,
                            999,
                            -1,
                            -4,
                            0.5,
                            7,
                            1e9 + 1e7,
                            kStreamBase + 99999,
                            kStreamBase + 1,
                            finished,
                            1e300,
                            std::numeric_limits<double>::quiet_NaN(),
                            std::numeric_limits<double>::infinity()};
  for (double x : nothing) {
    EXPECT_EQ(snd_is_playing(x), 0) << x;
    EXPECT_EQ(snd_play(x), kNothingLoaded) << x;
    EXPECT_EQ(snd_loop(x), kNothingLoaded) << x;
    EXPECT_EQ(mus_loop(x), kNothingLoaded) << x;
    EXPECT_EQ(mus_loop_ext(x, 1, 1), kNothingLoaded) << x;
    EXPECT_EQ(mus_play(x), kNothingLoaded) << x;
    snd_play_single(x);
    snd_stop(x);
    snd_pause(x);
    snd_resume(x);
    snd_pitch(x, 3);
    snd_volume(x, 0, 10);
    mus_volume(x, 0, 0);
    snd_free(x);
  }
  EXPECT_EQ(eng::audio().active_voices(), 1);
  EXPECT_EQ(snd_is_playing(playing), 1);
  // The loop above asked for gain 0 on every value, so a call that reached the wrong voice would
  // show here.
  EXPECT_NEAR(eng::audio().voice_gain(voice(playing)), 1, 1e-12);
  snd_free(kNothingLoaded);  // no holder present: nothing
  snd_free_all();
}

TEST_F(Sound, TheSoundListHoldsEveryVoiceAndCueByNumberAndName) {
  // Voices of the text styles, the "\S" cue sound, the refusal, the ring, the key sequence.
  const int numbers[] = {0, 3, 4, 5, 6, 8, 9, 10, 11, 12, 18, 20, 38, 48, 58, 61, 72, 96, 145};
  for (int n : numbers) EXPECT_FALSE(sound_name(n).empty()) << n;
  for (const char* name : {"snd_chime", "snd_lapse", "snd_success", "snd_text", "snd_menumove", "snd_select"})
    EXPECT_GE(sound_index(name), 0) << name;
  EXPECT_EQ(sound_name(kNothingLoaded), "");
  EXPECT_EQ(sound_index("snd_none"), -1);
  EXPECT_EQ(sound_name(38), "snd_textcue");
  EXPECT_EQ(sound_index("snd_text"), 3);

  // Numbers and names both serve as lookup keys, so a duplicate of either would make a lookup
  // ambiguous; insert reports one by returning false in second.
  std::set<int> seen_numbers;
  std::set<std::string> seen_names;
  for (const SoundRow& r : core_sound_rows()) {
    EXPECT_TRUE(seen_numbers.insert(r.number).second) << r.number;
    EXPECT_TRUE(seen_names.insert(r.name).second) << r.name;
    EXPECT_NE(r.number, kNothingLoaded);
    // Searching backwards from position 0 can match only at the start, so this tests for the
    // prefix.
    EXPECT_EQ(std::string(r.name).rfind("snd_", 0), 0u) << r.name;
    std::string err;
    auto pcm = eng::synth_render(r.recipe, eng::kAudioRate, err);
    ASSERT_TRUE(err.empty()) << r.name << ": " << err;
    float peak = 0;
    for (float v : pcm) peak = std::max(peak, std::fabs(v));
    EXPECT_GT(peak, 0.05) << r.name;  // audible
    EXPECT_LT(peak, 0.9) << r.name;   // with room for a few at once
    // One sample per frame, so this limit is three seconds.
    EXPECT_LT(pcm.size(), static_cast<size_t>(3 * eng::kAudioRate)) << r.name;
  }
}

TEST_F(Sound, RowsWithATakenOrReservedNumberAreRefused) {
  // The first four rows clash by number, by reserved number, by name and by sign. The valid row
  // comes last, to show that a refused row does not stop those after it.
  const SoundRow rows[] = {{3, "snd_again", "sine"},
                           {148, "snd_mark", "sine"},
                           {90001, "snd_text", "sine"},
                           {-2, "snd_neg", "sine"},
                           {90002, "snd_testrow", "sine f=300 len=0.05"}};
  testing::internal::CaptureStderr();
  sounds_add(rows);
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("snd_mark"), std::string::npos);
  EXPECT_EQ(sound_name(3), "snd_text");
  EXPECT_EQ(sound_index("snd_again"), -1);
  EXPECT_EQ(sound_index("snd_mark"), -1);
  EXPECT_EQ(sound_index("snd_neg"), -1);
  EXPECT_EQ(sound_index("snd_testrow"), 90002);
  // No time is mixed between the play and the query, so even this 0.05 s sound is still playing.
  EXPECT_EQ(snd_is_playing(snd_play(90002)), 1);
}

TEST_F(Sound, MasterAndEffectsGroupGainsReachTheMixer) {
  snd_master_gain(0.25);
  snd_group_gain(kEffectsGroup, 0.5);
  EXPECT_DOUBLE_EQ(eng::audio().master_gain(), 0.25);
  EXPECT_DOUBLE_EQ(eng::audio().group_gain(kEffectsGroup), 0.5);
  // Ties the group gain to real sounds: sound 3 must sit in the group that was just turned down,
  // or the setting would not affect it.
  EXPECT_EQ(eng::audio().sound_group(eng::sound_asset_id(3)), kEffectsGroup);
}

}  // namespace
