#pragma once
// The mixer: sound effects from sample buffers, music streamed from OGG files, voices with
// priority, loop, pitch and gain, timed gain moves, groups and a master gain.
//
// Threads: the audio device's callback calls mix(); the game thread calls everything else.
// One mutex guards the state; OGG decoders are opened outside it.
//
// Loudness of a voice = sound gain x voice gain x group gain x master gain, each of which can
// move linearly to a target over a time in milliseconds (a Ramp), sample by sample.
// Rate of a voice = sound pitch x voice pitch x (source rate / output rate); pitch 0 holds,
// pitches are kept within 0 to 64. Gains are kept within 0 to 64, so no product of them
// overflows the mix; a gain or pitch that is not a number is ignored.
// A voice of a freed sound stops; ids of sounds and voices are never reused, so a stale id
// names nothing and every operation on it does nothing.
// A stopped voice (stopped, its sound freed, or giving way to a more important play) is gone
// for every query at once, but it is heard fading out over kStopFadeFrames, as a cut at full
// level would click. A play that ends by itself ends as its samples do.
// The sum is bent softly towards full scale above kLimitKnee instead of clipping, so loud
// moments keep below full scale and everything quieter passes unchanged.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace eng {

constexpr int kAudioRate = 44100;                  // output frames per second, stereo
constexpr int kAudioBlock = 1024;                  // frames the mixer renders at a time
constexpr int kStopFadeFrames = kAudioRate / 200;  // 5 ms
constexpr float kLimitKnee = 0.9f;
constexpr int kAudioGroups = 8;
constexpr double kMaxGain = 64;
// A music file longer than this is no track (an hour of a plain stereo stream is about 60 MB).
constexpr size_t kMaxTrackBytes = size_t{64} << 20;

// Sample frames, interleaved when stereo.
struct Pcm {
  int channels = 1;  // 1 or 2
  int rate = kAudioRate;
  std::vector<float> data;
  size_t frames() const { return channels > 0 ? data.size() / channels : 0; }
};

struct StreamEnds;

using SoundId = int64_t;  // -1: none
using VoiceId = int64_t;  // -1: none

// A value that moves linearly to a target, one step per output frame.
struct Ramp {
  double value = 1, target = 1, step = 0;
  int64_t left = 0;  // frames until the target is reached
  void set(double v, double ms);
  double at(int64_t k) const { return k >= left ? target : value + step * static_cast<double>(k); }
  void advance(int64_t n);
};

class Mixer {
 public:
  explicit Mixer(int voices = 32);
  ~Mixer();
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  // Sounds.
  SoundId add_pcm(std::shared_ptr<const Pcm> pcm, int group = 0);
  // Reads a whole OGG file and checks that it decodes; -1 (and a note on stderr) when it is
  // missing, corrupt, not a regular file or larger than kMaxTrackBytes.
  SoundId open_stream(const std::string& path, int group = 0);
  SoundId open_stream_bytes(std::vector<uint8_t> bytes, const std::string& name, int group = 0);
  void free_sound(SoundId s);  // stops its voices first
  bool sound_exists(SoundId s) const;
  bool is_stream(SoundId s) const;
  void set_sound_gain(SoundId s, double gain, double ms = 0);
  double sound_gain(SoundId s) const;  // current value of the ramp; 0 for no sound
  void set_sound_pitch(SoundId s, double pitch);
  double sound_pitch(SoundId s) const;
  int sound_group(SoundId s) const;

  // Voices. play() returns a fresh id even when the voice is refused (all voices busy with
  // higher priorities); such an id is simply not active. -1 when the sound does not exist.
  // When every voice is busy, the one of lowest priority (the oldest among equals) gives way
  // if its priority is not above the new one's.
  VoiceId play(SoundId s, int priority, bool loop);
  bool voice_active(VoiceId v) const;  // playing or paused
  bool sound_active(SoundId s) const;  // any voice of it active
  void stop(VoiceId v);
  void stop_sound(SoundId s);
  void stop_all();
  void pause(VoiceId v, bool paused);
  void pause_sound(SoundId s, bool paused);
  bool voice_paused(VoiceId v) const;
  void set_voice_gain(VoiceId v, double gain, double ms = 0);
  double voice_gain(VoiceId v) const;
  void set_voice_pitch(VoiceId v, double pitch);
  double voice_pitch(VoiceId v) const;
  double voice_position(VoiceId v) const;  // in source frames since the start of the play
  SoundId voice_sound(VoiceId v) const;

  // Groups (0 to kAudioGroups - 1) and master.
  void set_group_gain(int group, double gain, double ms = 0);
  double group_gain(int group) const;
  void set_master_gain(double gain, double ms = 0);
  double master_gain() const;

  // Output: adds nothing, writes `frames` interleaved stereo frames, within (-1, 1).
  void mix(float* out, int frames);
  // Mixes into nothing: time passes, voices advance and end, as if a device had played them.
  // Without a tap nobody hears them, so a stream's play stops decoding once the stream's ends
  // are known (found beside the game after the play's first seconds) and only moves on.
  void mix_silent(int frames);
  // Tests: hears every block mix_silent() mixes, as a device would have played it.
  using Tap = std::function<void(const float* stereo, int frames)>;
  void set_silent_tap(Tap tap) { tap_ = std::move(tap); }
  int active_voices() const;
  int fading_voices() const;    // stopped voices still being heard
  int decoding_voices() const;  // plays of streams that decode (unheard ones stop, in time)
  int voice_count() const { return static_cast<int>(voices_.size()); }
  void set_voice_count(int n);  // stops everything playing
  // Frees every sound, stops every voice, gains back to 1 (tests, program restart).
  void reset();

 private:
  struct Sound;
  struct Decoder;
  struct Voice;
  Sound* sound_(SoundId s) const;
  Voice* voice_(VoiceId v) const;
  void stop_(Voice& v);
  void release_(Voice& v);
  bool mix_voice_(Voice& v, float* out, int frames, const float* bus, bool hear);
  void prepare_(Sound& s, Decoder& d, bool hear);
  void mix_(float* out, int frames, bool hear);
  static std::unique_ptr<Decoder> open_decoder(std::shared_ptr<const std::vector<uint8_t>> ogg, bool loop);
  static void find_ends(std::shared_ptr<const std::vector<uint8_t>> ogg, std::shared_ptr<StreamEnds> out);

  mutable std::mutex m_;
  std::map<SoundId, std::shared_ptr<Sound>> sounds_;
  std::vector<std::unique_ptr<Voice>> voices_;
  std::vector<std::unique_ptr<Voice>> fading_;  // stopped voices fading out, oldest first
  std::array<Ramp, kAudioGroups> groups_{};
  Ramp master_{};
  SoundId next_sound_ = 1;
  VoiceId next_voice_ = 1;
  std::vector<float> scratch_;
  Tap tap_;
};

// Bends a sample above kLimitKnee smoothly (the slope is 1 at the knee) towards full scale.
float soft_limit(float x);

// The mixer of the process (never destroyed, so holders freed at exit may still use it).
Mixer& audio();

}  // namespace eng
