// The mixer rendered into buffers: gains, fades, loops, pitch, voice stealing, synth recipes.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <functional>
#include <limits>
#include <thread>
#include <utility>

#include "engine/audio.h"
#include "engine/audio_synth.h"

namespace {

std::shared_ptr<eng::Pcm> constant(float v, size_t frames) {
  auto p = std::make_shared<eng::Pcm>();
  p->data.assign(frames, v);
  return p;
}

std::vector<float> render(eng::Mixer& m, int frames) {
  std::vector<float> out(static_cast<size_t>(frames) * 2);
  m.mix(out.data(), frames);
  return out;
}

// Frames the voice stays active when mixed one frame at a time (for exact lengths).
int frames_until_end(eng::Mixer& m, eng::VoiceId v, int limit) {
  float buf[2];
  for (int n = 0; n < limit; ++n) {
    if (!m.voice_active(v)) return n;
    m.mix(buf, 1);
  }
  return limit;
}

TEST(Mixer, LoudnessIsTheProductOfSoundVoiceGroupAndMasterGain) {
  struct Case {
    double sound, voice, group, master;
  };
  const Case cases[] = {{1, 1, 1, 1}, {0.5, 0.8, 0.5, 0.5}, {0.35, 0.5, 1, 1}, {1, 1, 0, 1}, {0.2, 1, 1, 0.25}};
  for (const Case& c : cases) {
    eng::Mixer m;
    eng::SoundId s = m.add_pcm(constant(0.5f, 4000), 1);
    eng::VoiceId v = m.play(s, 50, false);
    m.set_sound_gain(s, c.sound);
    m.set_voice_gain(v, c.voice);
    m.set_group_gain(1, c.group);
    m.set_group_gain(0, 0.1);  // another group's gain does not reach it
    m.set_master_gain(c.master);
    auto out = render(m, 256);
    double want = 0.5 * c.sound * c.voice * c.group * c.master;
    EXPECT_NEAR(out[100], want, 1e-6);
    EXPECT_NEAR(out[101], want, 1e-6);  // mono lands on both sides
  }
}

TEST(Mixer, VoicesAddAndLoudSumsBendBelowFullScale) {
  // The sum of n voices of 0.3 each, above zero and below: up to the knee it is exact; above it
  // each louder sum stays louder and below full scale.
  auto sum_of = [](int n, float each) {
    eng::Mixer m(64);
    eng::SoundId s = m.add_pcm(constant(each, 1000));
    for (int i = 0; i < n; ++i) m.play(s, 50, false);
    return render(m, 10)[4];
  };
  float last = 0;
  for (int n = 1; n <= 40; ++n) {
    const float pos = sum_of(n, 0.3f), neg = sum_of(n, -0.3f);
    if (n <= 2) { EXPECT_FLOAT_EQ(pos, 0.3f * n) << n; }
    EXPECT_LT(pos, 1.f) << n;
    EXPECT_GT(pos, last) << n;
    EXPECT_FLOAT_EQ(neg, -pos) << n;
    last = pos;
  }
  // No kink at the knee: just above it the slope is still about 1.
  for (float x : {0.9001f, 0.901f})
    EXPECT_NEAR(eng::soft_limit(x) - eng::kLimitKnee, x - eng::kLimitKnee, 0.05 * (x - eng::kLimitKnee)) << x;
  EXPECT_LT(eng::soft_limit(3e38f), 1.f);
}

TEST(Mixer, TimedGainMovesLinearlyOverItsFramesThenHolds) {
  // 100 ms = 4410 frames, from 1 to 0.2 on the voice; the sound's own gain moves the same way.
  for (bool on_sound : {false, true}) {
    eng::Mixer m;
    eng::SoundId s = m.add_pcm(constant(0.5f, 100), 0);
    eng::VoiceId v = m.play(s, 50, true);
    if (on_sound) m.set_sound_gain(s, 0.2, 100);
    else m.set_voice_gain(v, 0.2, 100);
    auto out = render(m, 6000);
    for (int k : {0, 1, 1000, 2205, 4000, 4409}) EXPECT_NEAR(out[2 * k], 0.5 * (1 - 0.8 * k / 4410.0), 1e-4) << k;
    for (int k : {4410, 5000, 5999}) EXPECT_NEAR(out[2 * k], 0.1, 1e-6) << k;
    // A fade over frames mixed in odd-sized pieces gives the same curve.
    eng::Mixer m2;
    eng::SoundId s2 = m2.add_pcm(constant(0.5f, 100), 0);
    eng::VoiceId v2 = m2.play(s2, 50, true);
    m2.set_master_gain(0.2, 100);
    (void)v2;
    std::vector<float> pieces;
    for (int n : {1, 333, 1024, 2000, 1500}) {
      auto part = render(m2, n);
      pieces.insert(pieces.end(), part.begin(), part.end());
    }
    for (int k = 0; k < 4858; k += 97) EXPECT_NEAR(pieces[2 * k], out[2 * k], 1e-5) << k;
  }
}

TEST(Mixer, ZeroMillisecondsSetsAtOnceAndANewFadeStartsFromWhereTheOldOneIs) {
  eng::Mixer m;
  eng::SoundId s = m.add_pcm(constant(0.5f, 100));
  eng::VoiceId v = m.play(s, 50, true);
  m.set_voice_gain(v, 0, 1000);
  render(m, 22050);  // half way
  EXPECT_NEAR(m.voice_gain(v), 0.5, 1e-6);
  m.set_voice_gain(v, 1, 0);
  EXPECT_NEAR(render(m, 4)[0], 0.5, 1e-6);
}

TEST(Mixer, LoopSeamIsContinuousAndTheLoopNeverEnds) {
  // One period of a sine per 100 frames, played at a pitch that lands between frames.
  auto p = std::make_shared<eng::Pcm>();
  for (int i = 0; i < 100; ++i) p->data.push_back(static_cast<float>(0.5 * std::sin(2 * M_PI * i / 100)));
  for (double pitch : {1.0, 1.37, 0.61}) {
    eng::Mixer m;
    eng::SoundId s = m.add_pcm(p);
    eng::VoiceId v = m.play(s, 50, true);
    m.set_voice_pitch(v, pitch);
    auto out = render(m, 5000);
    double max_step = 0.5 * 2 * M_PI / 100 * pitch * 1.05;
    for (int k = 1; k < 5000; ++k) ASSERT_LE(std::fabs(out[2 * k] - out[2 * k - 2]), max_step) << k;
    EXPECT_TRUE(m.voice_active(v));
  }
  // Without pitch the loop repeats the buffer frame for frame.
  eng::Mixer m;
  auto ramp = std::make_shared<eng::Pcm>();
  for (int i = 0; i < 64; ++i) ramp->data.push_back(i / 128.f);
  m.play(m.add_pcm(ramp), 50, true);
  auto out = render(m, 200);
  for (int k = 0; k < 200; ++k) EXPECT_FLOAT_EQ(out[2 * k], (k % 64) / 128.f);
}

TEST(Mixer, PitchChangesHowLongAPlayLasts) {
  struct Case {
    double sound_pitch, voice_pitch;
    int rate;
    int frames;
  };
  const Case cases[] = {{1, 1, 44100, 1000}, {2, 1, 44100, 500},  {1, 0.5, 44100, 2000},
                        {2, 2, 44100, 250},  {1, 1, 22050, 2000}, {1.5, 1, 44100, 667}};
  for (const Case& c : cases) {
    eng::Mixer m;
    auto p = constant(0.1f, 1000);
    p->rate = c.rate;
    eng::SoundId s = m.add_pcm(p);
    m.set_sound_pitch(s, c.sound_pitch);  // the sound's pitch holds for later plays
    eng::VoiceId v = m.play(s, 50, false);
    m.set_voice_pitch(v, c.voice_pitch);
    EXPECT_EQ(frames_until_end(m, v, 10000), c.frames) << c.sound_pitch << " " << c.voice_pitch;
  }
}

TEST(Mixer, PitchZeroHoldsTheVoice) {
  eng::Mixer m;
  eng::VoiceId v = m.play(m.add_pcm(constant(0.1f, 100)), 50, false);
  m.set_voice_pitch(v, 0);
  render(m, 5000);
  EXPECT_TRUE(m.voice_active(v));
  EXPECT_EQ(m.voice_position(v), 0);
}

TEST(Mixer, GainsAndPitchesThatAreNotNumbersOrOutOfRangeAreTamed) {
  eng::Mixer m;
  eng::SoundId s = m.add_pcm(constant(0.5f, 1000));
  eng::VoiceId v = m.play(s, 50, true);
  m.set_voice_gain(v, std::nan(""));
  m.set_sound_gain(s, -3);
  m.set_master_gain(std::numeric_limits<double>::infinity());
  m.set_voice_pitch(v, std::nan(""));
  m.set_sound_pitch(s, 1e12);
  EXPECT_DOUBLE_EQ(m.voice_gain(v), 1);
  EXPECT_DOUBLE_EQ(m.sound_gain(s), 0);
  EXPECT_DOUBLE_EQ(m.master_gain(), 1);
  EXPECT_DOUBLE_EQ(m.voice_pitch(v), 0);
  EXPECT_DOUBLE_EQ(m.sound_pitch(s), 64);
  m.set_voice_gain(v, 1, std::nan(""));  // a time that is not a number: at once
  EXPECT_DOUBLE_EQ(m.voice_gain(v), 1);
  for (float x : render(m, 100)) EXPECT_TRUE(std::isfinite(x));
}

TEST(Mixer, AHigherPriorityPlaySurvivesALowerOne) {
  eng::Mixer m(2);
  eng::SoundId s = m.add_pcm(constant(0.1f, 10000));
  eng::VoiceId a = m.play(s, 50, false);
  eng::VoiceId music = m.play(s, 90, true);
  eng::VoiceId b = m.play(s, 50, false);  // takes the oldest of the lowest priority
  EXPECT_FALSE(m.voice_active(a));
  EXPECT_TRUE(m.voice_active(music));
  EXPECT_TRUE(m.voice_active(b));
  eng::VoiceId low = m.play(s, 10, false);  // nothing playing is worth less: refused
  EXPECT_NE(low, -1);
  EXPECT_FALSE(m.voice_active(low));
  EXPECT_TRUE(m.voice_active(b));
  eng::VoiceId music2 = m.play(s, 90, false);  // replaces the effect, not the music
  EXPECT_TRUE(m.voice_active(music2));
  EXPECT_TRUE(m.voice_active(music));
  EXPECT_FALSE(m.voice_active(b));
  eng::VoiceId music3 = m.play(s, 90, false);  // among equals the oldest goes
  EXPECT_TRUE(m.voice_active(music3));
  EXPECT_FALSE(m.voice_active(music));
  EXPECT_EQ(m.active_voices(), 2);
}

TEST(Mixer, StaleIdsNameNothing) {
  eng::Mixer m;
  eng::SoundId s = m.add_pcm(constant(0.1f, 10));
  eng::VoiceId v = m.play(s, 50, false);
  render(m, 20);
  EXPECT_FALSE(m.voice_active(v));
  eng::VoiceId w = m.play(s, 50, false);
  EXPECT_NE(v, w);  // never reused
  m.stop(v);        // stopping the finished one leaves the new one alone
  m.set_voice_gain(v, 0);
  EXPECT_TRUE(m.voice_active(w));
  m.free_sound(s);
  EXPECT_FALSE(m.voice_active(w));
  EXPECT_EQ(m.play(s, 50, false), -1);
  m.free_sound(s);  // twice is harmless
  EXPECT_EQ(m.add_pcm(constant(0.1f, 10)) == s, false);
}

TEST(Mixer, PauseHoldsThePositionAndResumeGoesOn) {
  eng::Mixer m;
  auto ramp = std::make_shared<eng::Pcm>();
  for (int i = 0; i < 1000; ++i) ramp->data.push_back(i / 1000.f);
  eng::SoundId s = m.add_pcm(ramp);
  eng::VoiceId v = m.play(s, 50, false);
  render(m, 100);
  m.pause_sound(s, true);
  EXPECT_TRUE(m.voice_paused(v));
  auto quiet = render(m, 300);
  EXPECT_FLOAT_EQ(quiet[200], 0.f);
  EXPECT_TRUE(m.voice_active(v));
  m.pause(v, false);
  EXPECT_NEAR(render(m, 1)[0], 0.1, 1e-6);
  m.stop_all();
  EXPECT_FALSE(m.voice_active(v));
  EXPECT_TRUE(m.sound_exists(s));
}

TEST(Mixer, AStoppedVoiceFadesOutInAFewMillisecondsInsteadOfBeingCut) {
  // Each way a playing voice can be stopped, at full level.
  using Stop = std::function<void(eng::Mixer&, eng::SoundId, eng::VoiceId)>;
  const std::pair<const char*, Stop> ways[] = {
      {"stop", [](eng::Mixer& m, eng::SoundId, eng::VoiceId v) { m.stop(v); }},
      {"stop_sound", [](eng::Mixer& m, eng::SoundId s, eng::VoiceId) { m.stop_sound(s); }},
      {"stop_all", [](eng::Mixer& m, eng::SoundId, eng::VoiceId) { m.stop_all(); }},
      {"free_sound", [](eng::Mixer& m, eng::SoundId s, eng::VoiceId) { m.free_sound(s); }},
      {"a more important play",
       [](eng::Mixer& m, eng::SoundId, eng::VoiceId) { m.play(m.add_pcm(constant(0.f, 1000)), 90, false); }}};
  for (const auto& [name, stop] : ways) {
    eng::Mixer m(1);
    eng::SoundId s = m.add_pcm(constant(0.8f, 100));
    eng::VoiceId v = m.play(s, 50, true);
    render(m, 50);
    stop(m, s, v);
    EXPECT_FALSE(m.voice_active(v)) << name;  // gone for every query at once
    EXPECT_FALSE(m.sound_active(s)) << name;
    const auto out = render(m, 2 * eng::kStopFadeFrames);
    EXPECT_GT(out[0], 0.75f) << name;
    for (int k = 1; k < eng::kStopFadeFrames; ++k) {
      ASSERT_LE(out[2 * k], out[2 * k - 2]) << name << " " << k;
      ASSERT_LE(out[2 * k - 2] - out[2 * k], 0.8f / eng::kStopFadeFrames + 1e-6f) << name << " " << k;
    }
    for (int k = eng::kStopFadeFrames; k < 2 * eng::kStopFadeFrames; ++k)
      ASSERT_EQ(out[2 * k], 0.f) << name << " " << k;
    EXPECT_EQ(m.fading_voices(), 0) << name;
  }
  // A paused voice is silent already, and a reset cuts at once.
  eng::Mixer m;
  eng::SoundId s = m.add_pcm(constant(0.8f, 100));
  eng::VoiceId v = m.play(s, 50, true);
  m.pause(v, true);
  m.stop(v);
  EXPECT_EQ(m.fading_voices(), 0);
  m.play(s, 50, true);
  render(m, 10);
  m.stop_all();
  m.reset();
  EXPECT_EQ(render(m, 10)[0], 0.f);
}

TEST(Mixer, CorruptOrMissingStreamsAreRefused) {
  eng::Mixer m;
  EXPECT_EQ(m.open_stream("/nonexistent/dir/none.ogg"), -1);
  EXPECT_EQ(m.open_stream_bytes({}, "empty"), -1);
  std::vector<uint8_t> junk(5000);
  for (size_t i = 0; i < junk.size(); ++i) junk[i] = static_cast<uint8_t>(i * 7919 + 13);
  EXPECT_EQ(m.open_stream_bytes(junk, "junk"), -1);
  std::vector<uint8_t> fake = {'O', 'g', 'g', 'S', 0, 2, 0, 0};
  EXPECT_EQ(m.open_stream_bytes(fake, "fake"), -1);
}

TEST(Mixer, FeedingFromAnotherThreadWhilePlayingAndFreeing) {
  eng::Mixer m;
  std::atomic<bool> done{false};
  std::thread device([&] {
    std::vector<float> buf(eng::kAudioBlock * 2);
    while (!done) {
      m.mix(buf.data(), eng::kAudioBlock);
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
  });
  for (int i = 0; i < 300; ++i) {
    eng::SoundId s = m.add_pcm(constant(0.01f, 2000 + i));
    eng::VoiceId v = m.play(s, 50, i % 2 == 0);
    m.set_voice_gain(v, 0.5, 10);
    m.set_voice_pitch(v, 1 + i % 3);
    if (i % 3 == 0) m.free_sound(s);
  }
  done = true;
  device.join();
  m.reset();
  EXPECT_EQ(m.active_voices(), 0);
}

TEST(Synth, RecipesRenderTheirLengthAndLevel) {
  std::string err;
  auto a = eng::synth_render("sine f=441 len=0.1 a=0 r=0 vol=0.5", 44100, err);
  ASSERT_EQ(a.size(), 4410u) << err;
  float peak = 0;
  for (float v : a) peak = std::max(peak, std::fabs(v));
  EXPECT_NEAR(peak, 0.5, 0.01);
  // Layers add, offsets delay.
  auto b = eng::synth_render("square f=100 len=0.1 vol=0.2 | noise len=0.05 at=0.2 vol=0.1", 44100, err);
  EXPECT_EQ(b.size(), static_cast<size_t>(0.25 * 44100)) << err;
  // Same recipe, same samples.
  EXPECT_EQ(eng::synth_render("noise len=0.05 lp=900", 44100, err),
            eng::synth_render("noise len=0.05 lp=900", 44100, err));
  for (const char* bad : {"", "buzz f=3", "sine f=abc", "sine len=0", "sine q=1", "sine vib=3"}) {
    err.clear();
    EXPECT_TRUE(eng::synth_render(bad, 44100, err).empty()) << bad;
    EXPECT_FALSE(err.empty()) << bad;
  }
}

TEST(Synth, ReleaseEndsInSilenceAndSlidesReachTheirTarget) {
  std::string err;
  std::vector<eng::SynthLayer> l;
  ASSERT_TRUE(eng::synth_parse("sine f=200 to=800 len=0.5 a=0.01 r=0.1 vol=1", l, err));
  EXPECT_DOUBLE_EQ(l[0].to, 800);
  auto v = eng::synth_render("sine f=200 to=800 len=0.5 a=0.01 r=0.1 vol=1", 44100, err);
  EXPECT_LT(std::fabs(v.back()), 0.01);
  // Zero crossings in the first 50 ms and in the 50 ms before the release: an exponential
  // slide from 200 Hz to 800 Hz stands at 200 x 4^0.75 = 566 Hz there, so about 2.8 times.
  auto crossings = [&](size_t from, size_t n) {
    int c = 0;
    for (size_t i = from + 1; i < from + n; ++i) c += (v[i - 1] < 0) != (v[i] < 0);
    return c;
  };
  int first = crossings(0, 2205), last = crossings(v.size() - 2205 - 4410, 2205);
  EXPECT_NEAR(static_cast<double>(last) / first, 2.8, 0.15);
}

}  // namespace
