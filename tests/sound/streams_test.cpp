// Music streams: the rendered files of "mus/", the stream scripts, their holders, and
// missing, corrupt and cut-off files.
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/audio.h"
#include "tests/sound/fixture.h"

namespace {

using namespace core;
namespace fs = std::filesystem;

std::string play_music(const std::string& name) { return std::string(ZORBO_PLAY_DIR) + "/mus/" + name; }

std::vector<uint8_t> bytes_of(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every file named in assets/music/tracks.txt: (file, score, variant).
struct Track {
  std::string file, score, variant;
};
std::vector<Track> tracks() {
  std::ifstream in(std::string(ZORBO_SOURCE_DIR) + "/assets/music/tracks.txt");
  std::vector<Track> out;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::stringstream ss(line);
    Track t;
    ss >> t.file >> t.score >> t.variant;
    if (!t.file.empty()) out.push_back(t);
  }
  return out;
}

// Decodes a whole file through the mixer: plays it once at full gain and records it.
std::vector<float> decode(const std::string& path) {
  eng::Mixer m;
  eng::SoundId s = m.open_stream(path);
  std::vector<float> out;
  if (s < 0) return out;
  eng::VoiceId v = m.play(s, 90, false);
  std::vector<float> buf(eng::kAudioBlock * 2);
  while (m.voice_active(v) && out.size() < 70u * eng::kAudioRate * 2) {
    m.mix(buf.data(), eng::kAudioBlock);
    out.insert(out.end(), buf.begin(), buf.end());
  }
  // The last block is padded with exact silence after the voice ended.
  while (out.size() >= 2 && out[out.size() - 1] == 0.f && out[out.size() - 2] == 0.f) out.resize(out.size() - 2);
  return out;
}

double rms(const std::vector<float>& v, size_t from, size_t n) {
  double q = 0;
  for (size_t i = from; i < from + n && i < v.size(); ++i) q += double(v[i]) * v[i];
  return std::sqrt(q / static_cast<double>(n));
}

TEST(Music, EveryFileOfTheListIsALoopOfTwentyToSixtySecondsAtAHealthyLevel) {
  const char* wanted[] = {"prejoker.ogg",
                          "pregusk.ogg",
                          "predog.ogg",
                          "joker.ogg",
                          "joker_reversed.ogg",
                          "joker_upsidedown.ogg",
                          "gusk.ogg",
                          "gusk_reversed.ogg",
                          "gusk_upsidedown.ogg",
                          "dogbattle.ogg",
                          "dogbattle_reversed.ogg",
                          "dogbattle_upsidedown.ogg",
                          "setup_room.ogg",
                          "AUDIO_DRONE.ogg",
                          "AUDIO_HOLLOWTWIN.ogg",
                          "w.ogg",
                          "unused.ogg"};
  auto list = tracks();
  for (const char* name : wanted) {
    bool listed = false;
    for (const Track& t : list) listed |= t.file == name;
    EXPECT_TRUE(listed) << name;
    auto pcm = decode(play_music(name));
    double seconds = pcm.size() / 2.0 / eng::kAudioRate;
    EXPECT_GE(seconds, 20) << name;
    EXPECT_LE(seconds, 61) << name;
    double level = rms(pcm, 0, pcm.size());
    EXPECT_GT(level, 0.05) << name;  // about -26 dBFS or louder
    EXPECT_LT(level, 0.4) << name;
    float peak = 0;
    for (float v : pcm) peak = std::max(peak, std::fabs(v));
    EXPECT_LT(peak, 0.99f) << name;  // never clipped
  }
}

TEST(Music, VariantsAreTheBattleThemeReversedAndInverted) {
  for (const char* base : {"joker", "gusk", "dogbattle"}) {
    auto a = decode(play_music(std::string(base) + ".ogg"));
    auto r = decode(play_music(std::string(base) + "_reversed.ogg"));
    auto u = decode(play_music(std::string(base) + "_upsidedown.ogg"));
    ASSERT_FALSE(a.empty()) << base;
    // Same length (within the codec's last block).
    EXPECT_NEAR(static_cast<double>(r.size()), static_cast<double>(a.size()), 4096.0) << base;
    EXPECT_NEAR(static_cast<double>(u.size()), static_cast<double>(a.size()), 4096.0) << base;
    // The reversed file's loudness over time runs backwards: compare quarter-second windows.
    size_t w = eng::kAudioRate / 2, n = std::min(a.size(), r.size());
    double diff_rev = 0, diff_fwd = 0;
    for (size_t k = 0; k + w <= n; k += w) {
      diff_rev += std::fabs(rms(a, k, w) - rms(r, n - k - w, w));
      diff_fwd += std::fabs(rms(a, k, w) - rms(r, k, w));
    }
    EXPECT_LT(diff_rev * 2, diff_fwd) << base;
    // The inverted file has the same rhythm but other notes: not the same samples.
    double same = 0;
    for (size_t k = 0; k < std::min(a.size(), u.size()); k += 97) same += std::fabs(a[k] - u[k]);
    EXPECT_GT(same / (a.size() / 97.0), 0.01) << base;
  }
}

TEST(Music, LoopSeamsHaveNoJump) {
  for (const Track& t : tracks()) {
    auto pcm = decode(play_music(t.file));
    ASSERT_GT(pcm.size(), 4u) << t.file;
    // The step from the last frame to the first is no bigger than the largest step within.
    double biggest = 0;
    for (size_t k = 2; k < pcm.size(); k += 2) biggest = std::max(biggest, double(std::fabs(pcm[k] - pcm[k - 2])));
    double seam = std::fabs(pcm[0] - pcm[pcm.size() - 2]);
    EXPECT_LE(seam, biggest) << t.file;
  }
}

// Runs in a scratch folder whose "mus/" holds two rendered files, a corrupt one and one cut
// off half-way.
class Streams : public Sound {
 protected:
  void SetUp() override {
    Sound::SetUp();
    old_ = fs::current_path();
    dir_ = fs::temp_directory_path() / ("zorbo-streams-" + std::to_string(::getpid()));
    fs::create_directories(dir_ / "mus");
    for (const char* n : {"setup_room.ogg", "joker.ogg"}) fs::copy_file(play_music(n), dir_ / "mus" / n);
    std::ofstream(dir_ / "mus" / "corrupt.ogg") << "OggS this is not a stream at all";
    auto b = bytes_of(play_music("joker.ogg"));
    b.resize(b.size() / 10);
    std::ofstream(dir_ / "mus" / "cut.ogg", std::ios::binary).write(reinterpret_cast<const char*>(b.data()), b.size());
    fs::current_path(dir_);
  }
  void TearDown() override {
    Sound::TearDown();
    fs::current_path(old_);
    fs::remove_all(dir_);
  }
  fs::path old_, dir_;
};

TEST_F(Streams, InitOpensAHolderAndNothingPlaysUntilLooped) {
  double s = snd_init("setup_room.ogg");
  ASSERT_GE(s, kStreamBase);
  ASSERT_LT(s, kInstanceBase);
  ASSERT_EQ(eng::rt().count<AStream>(), 1);
  AStream* h = eng::rt().first<AStream>();
  EXPECT_EQ(h->mystream, s);
  EXPECT_EQ(h->x, 0);
  EXPECT_EQ(snd_is_playing(s), 0);
  double inst = mus_loop(s);
  EXPECT_EQ(snd_is_playing(s), 1);
  EXPECT_EQ(snd_is_playing(inst), 1);
  pass_ms(1000);
  EXPECT_GT(eng::audio().voice_position(voice(inst)), 40000);
}

TEST_F(Streams, StopAllKeepsStreamsOpenAndALaterLoopStartsFromTheTop) {
  double s = snd_init("setup_room.ogg");
  double inst = mus_loop(s);
  double fx = snd_loop(3);
  pass_ms(500);
  snd_stop_all();
  EXPECT_EQ(snd_is_playing(inst), 0);
  EXPECT_EQ(snd_is_playing(fx), 0);
  EXPECT_EQ(eng::rt().count<AStream>(), 1);
  double again = mus_loop(s);
  EXPECT_EQ(snd_is_playing(again), 1);
  EXPECT_EQ(eng::audio().voice_position(voice(again)), 0);
}

TEST_F(Streams, FreeAllLeavesTheSlotsStaleAndNothingPlaying) {
  g().currentsong[0] = snd_init("setup_room.ogg");
  g().currentsong[1] = mus_loop(g().currentsong[0]);
  g().batmusic[0] = snd_init("joker.ogg");
  g().batmusic[1] = mus_loop_ext(g().batmusic[0], 0.7, 1);
  snd_free_all();
  EXPECT_EQ(eng::rt().count<AStream>(), 0);
  EXPECT_GE(g().currentsong[1], kInstanceBase);  // the slot still holds the old instance
  EXPECT_EQ(snd_is_playing(g().currentsong[1]), 0);
  EXPECT_EQ(snd_is_playing(g().batmusic[1]), 0);
  EXPECT_EQ(snd_is_playing(g().currentsong[0]), 0);
  // The freed handles act on nothing.
  EXPECT_EQ(mus_loop(g().currentsong[0]), kNothingLoaded);
  snd_resume(g().currentsong[1]);
  mus_volume(g().batmusic[0], 1, 10);
  EXPECT_EQ(eng::audio().active_voices(), 0);
}

TEST_F(Streams, FreeDestroysOnlyTheHoldersOfThatStream) {
  double a = snd_init("setup_room.ogg");
  double b = snd_init("joker.ogg");
  double ia = mus_loop(a), ib = mus_loop(b);
  snd_free(b);
  EXPECT_EQ(eng::rt().count<AStream>(), 1);
  EXPECT_EQ(snd_is_playing(ib), 0);
  EXPECT_EQ(snd_is_playing(ia), 1);
  EXPECT_EQ(eng::rt().first<AStream>()->bstream, b);  // marked with the wanted stream
  snd_free(b);                                        // again: nothing
  EXPECT_EQ(eng::rt().count<AStream>(), 1);
}

TEST_F(Streams, AHolderDroppedWithItsRoomFreesItsStream) {
  double s = snd_init("joker.ogg");
  double inst = mus_loop(s);
  eng::rt().room_goto(eng::rt().room() == 0 ? 1 : 0);
  eng::rt().run_frame();  // the room change ends the holder without a destroy handler
  EXPECT_EQ(eng::rt().count<AStream>(), 0);
  EXPECT_EQ(snd_is_playing(inst), 0);
  EXPECT_FALSE(eng::audio().sound_exists(mixer_sound(s)));
}

TEST_F(Streams, TwoLoopsOfOneStreamAndPitchOnTheStreamOrTheInstance) {
  double s = snd_init("joker.ogg");
  double one = mus_loop_ext(s, 1, 0.5);
  double two = mus_loop(s);
  snd_pitch(two, 2);
  pass_ms(1000);
  // Stream pitch 0.5 for both; the second also 2 on its own.
  EXPECT_NEAR(eng::audio().voice_position(voice(one)), 0.5 * eng::kAudioRate, 2);
  EXPECT_NEAR(eng::audio().voice_position(voice(two)), 1.0 * eng::kAudioRate, 2);
  snd_pitch(two, 0);  // held still, still playing
  pass_ms(200);
  EXPECT_NEAR(eng::audio().voice_position(voice(two)), 1.0 * eng::kAudioRate, 2);
  EXPECT_EQ(snd_is_playing(two), 1);
}

TEST_F(Streams, MissingAndCorruptFilesAreSilenceAndANoteNeverACrash) {
  for (const char* name : {"nothere.ogg", "corrupt.ogg", "../mus/joker.ogg", "/etc/passwd", ""}) {
    testing::internal::CaptureStderr();
    double s = snd_init(name);
    std::string note = testing::internal::GetCapturedStderr();
    EXPECT_EQ(s, kNothingLoaded) << name;
    EXPECT_FALSE(note.empty()) << name;
    double inst = mus_loop_ext(s, 1, 1);
    EXPECT_EQ(snd_is_playing(inst), 0) << name;
    mus_volume(inst, 0, 20);
  }
  EXPECT_EQ(eng::rt().count<AStream>(), 5);  // holders that own nothing
  snd_free(kNothingLoaded);
  EXPECT_EQ(eng::rt().count<AStream>(), 0);
}

TEST_F(Streams, AFileCutOffHalfWayPlaysWhatItHasAndLoopsOrEnds) {
  double s = snd_init("cut.ogg");
  ASSERT_GE(s, kStreamBase);  // the headers are whole
  double once = mus_play(s);
  double loop = mus_loop(s);
  pass_ms(10000);  // the data runs out after a few seconds
  EXPECT_EQ(snd_is_playing(once), 0);
  EXPECT_EQ(snd_is_playing(loop), 1);
  EXPECT_NEAR(eng::audio().voice_position(voice(loop)), 10 * eng::kAudioRate, 2);  // never stalled
}

// A play nobody hears stops decoding once its stream's ends are known, and goes on exactly as
// a heard one: the same positions, the same end, for whole, cut-off and damaged files, looped
// or not.
TEST(Music, UnheardPlaysMoveOnAndEndExactlyAsHeardOnesDo) {
  const std::vector<uint8_t> whole = bytes_of(play_music("w.ogg"));
  const std::vector<uint8_t> cut(whole.begin(), whole.begin() + whole.size() / 2), damaged = [&] {
    std::vector<uint8_t> d = whole;
    for (size_t i = d.size() / 5; i < d.size() / 5 + 4000; ++i) d[i] = static_cast<uint8_t>(i * 7919);
    return d;
  }();
  eng::Mixer heard, unheard;
  std::vector<std::pair<eng::VoiceId, eng::VoiceId>> plays;
  for (const auto* bytes : {&whole, &cut, &damaged})
    for (bool loop : {false, true}) {
      const eng::SoundId a = heard.open_stream_bytes(*bytes, "a"), b = unheard.open_stream_bytes(*bytes, "b");
      ASSERT_GE(a, 0);
      plays.emplace_back(heard.play(a, 1, loop), unheard.play(b, 1, loop));
    }
  // Frame by frame, so an end one frame early or late shows.
  float buf[2];
  int waited_ms = 0;
  for (int64_t t = 0; t < 26 * eng::kAudioRate; ++t) {
    // Past the first seconds, give the search for the ends the time it needs.
    if (t > 11 * eng::kAudioRate && t % 1024 == 0 && unheard.decoding_voices() > 0 && waited_ms < 60000) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      waited_ms += 20;
    }
    heard.mix(buf, 1);
    unheard.mix_silent(1);
    for (const auto& [a, b] : plays) {
      ASSERT_EQ(heard.voice_active(a), unheard.voice_active(b)) << "frame " << t;
      if (t % 1024 == 0) { ASSERT_EQ(heard.voice_position(a), unheard.voice_position(b)) << "frame " << t; }
    }
  }
  EXPECT_EQ(unheard.decoding_voices(), 0);
  EXPECT_EQ(heard.decoding_voices(), 3);  // the three loops
  int ended = 0;
  for (const auto& p : plays) ended += heard.voice_active(p.first) ? 0 : 1;
  EXPECT_EQ(ended, 3);  // every play without loop came to its end
}

TEST_F(Streams, AStreamFreedWhileTheDeviceMixesStopsItsVoicesSafely) {
  std::atomic<bool> done{false};
  std::thread device([&] {
    std::vector<float> buf(eng::kAudioBlock * 2);
    while (!done) {
      eng::audio().mix(buf.data(), eng::kAudioBlock);
      std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
  });
  for (int i = 0; i < 20; ++i) {
    double s = snd_init(i % 2 ? "joker.ogg" : "setup_room.ogg");
    double inst = mus_loop(s);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    snd_free(s);
    EXPECT_EQ(snd_is_playing(inst), 0);
  }
  done = true;
  device.join();
  EXPECT_EQ(eng::audio().active_voices(), 0);
}

}  // namespace
