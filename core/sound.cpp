/*
 * Turns the one double that scripts use for a sound, a stream or a playing instance into mixer
 * calls. resolve sorts the value into a sound id or a voice id, and the script functions act on
 * whichever was found. play hands back an instance value that resolve can read again, which lets
 * the music functions set a gain on the voice just started. A stream from snd_init belongs to an
 * AStream holder, and freeing it works by destroying that holder. sound_setup registers AStream
 * and fills the sound list, so it comes before the other calls.
 */
#include "core/sound.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "core/flags.h"
#include "core/globals.h"
#include "engine/audio.h"
#include "engine/audio_assets.h"
#include "engine/runtime.h"
#include "engine/system.h"

namespace core {
namespace {

// What a "sound or instance" value names in the mixer.
struct Target {
  // At most one id is set; both at -1 means the value names nothing.
  eng::SoundId sound = -1;
  eng::VoiceId voice = -1;
  bool none() const { return sound < 0 && voice < 0; }
};

Target resolve(double x) {
  Target t;
  // The negated comparison also turns away NaN, and the upper bound stops infinity and keeps whole
  // doubles exact. For example 100007 becomes stream id 7, and 1000000012 becomes voice 12.
  if (!(x >= 0) || x != std::floor(x) || x > 9e15) return t;
  if (x < kStreamBase) {
    t.sound = eng::sound_asset_id(static_cast<int>(x));
  } else if (x < kInstanceBase) {
    eng::SoundId s = static_cast<eng::SoundId>(x - kStreamBase);
    if (eng::audio().is_stream(s)) t.sound = s;
  } else {
    t.voice = static_cast<eng::VoiceId>(x - kInstanceBase);
  }
  return t;
}

// Inverse of the voice branch in resolve: voice 12 gives 1000000012, a failed play gives
// kNothingLoaded.
double instance_value(eng::VoiceId v) { return v < 0 ? kNothingLoaded : kInstanceBase + static_cast<double>(v); }

double play(double sound, int priority, bool loop) {
  Target t = resolve(sound);
  if (t.sound < 0) return kNothingLoaded;
  return instance_value(eng::audio().play(t.sound, priority, loop));
}

// At a measured 30 frames a second, 15 frames give 500 ms. Zero, negative or NaN frames give 0,
// and the last fallback keeps the divisor above zero.
double frames_to_ms(double frames) {
  if (!(frames > 0)) return 0;
  double f = eng::fps_measured();
  if (!(f > 0)) f = eng::rt().room_speed;  // not measured yet in the run's first second
  if (!(f > 0)) f = 30;
  return frames * 1000.0 / f;
}

// Read afresh on each call, so a changed flag reaches music at its next start or mus_volume, not
// by itself.
double music_factor() { return g().flag[flags::kMusicVolume]; }

}  // namespace

double snd_play(double sound) { return play(sound, kEffectPriority, false); }
double snd_loop(double sound) { return play(sound, kEffectPriority, true); }

void snd_play_single(double sound) {
  if (snd_is_playing(sound) == 0) snd_play(sound);
}

void snd_stop(double x) {
  Target t = resolve(x);
  if (t.sound >= 0) eng::audio().stop_sound(t.sound);
  else if (t.voice >= 0) eng::audio().stop(t.voice);
}

void snd_stop_all() { eng::audio().stop_all(); }

void snd_pause(double x) {
  Target t = resolve(x);
  if (t.sound >= 0) eng::audio().pause_sound(t.sound, true);
  else if (t.voice >= 0) eng::audio().pause(t.voice, true);
}

void snd_resume(double x) {
  Target t = resolve(x);
  if (t.sound >= 0) eng::audio().pause_sound(t.sound, false);
  else if (t.voice >= 0) eng::audio().pause(t.voice, false);
}

void snd_pitch(double x, double pitch) {
  Target t = resolve(x);
  if (!std::isfinite(pitch)) return;
  if (t.sound >= 0) eng::audio().set_sound_pitch(t.sound, pitch);
  else if (t.voice >= 0) eng::audio().set_voice_pitch(t.voice, pitch);
}

void snd_volume(double x, double gain, double frames) {
  Target t = resolve(x);
  if (t.none() || !std::isfinite(gain)) return;
  double ms = frames_to_ms(frames);
  if (t.sound >= 0) eng::audio().set_sound_gain(t.sound, gain, ms);
  else eng::audio().set_voice_gain(t.voice, gain, ms);
}

double snd_is_playing(double x) {
  Target t = resolve(x);
  if (t.sound >= 0) return eng::audio().sound_active(t.sound) ? 1 : 0;
  if (t.voice >= 0) return eng::audio().voice_active(t.voice) ? 1 : 0;
  return 0;
}

double snd_init(std::string_view file_name) {
  std::string name(file_name);
  double stream = kNothingLoaded;
  // Only files inside "mus/": the name is a plain file name.
  if (name.empty() || name.find("..") != std::string::npos || name.front() == '/' ||
      name.find('\\') != std::string::npos) {
    std::fprintf(stderr, "music file name '%s' refused; playing silence\n", name.c_str());
  } else {
    eng::SoundId s = eng::audio().open_stream("mus/" + name, kMusicGroup);
    if (s >= 0) stream = kStreamBase + static_cast<double>(s);
  }
  // The holder is made even when the name was refused or the open failed; its value is then
  // kNothingLoaded, which lies below kStreamBase, so release frees nothing.
  AStream* h = eng::rt().create<AStream>(0, 0);
  h->mystream = stream;
  return stream;
}

// bstream is written to each holder visited, matching or not. Destroying the match runs release,
// which frees the stream; passing kNothingLoaded clears the holders of failed opens.
void snd_free(double stream) {
  eng::rt().with<AStream>([&](AStream& h) {
    h.bstream = stream;
    if (h.mystream == h.bstream) eng::rt().destroy(&h);
  });
}

void snd_free_all() { eng::rt().destroy_all<AStream>(); }

void mus_volume(double x, double level, double frames) { snd_volume(x, level * music_factor(), frames); }

double mus_loop(double x) {
  double inst = play(x, kMusicPriority, true);
  Target t = resolve(inst);
  if (t.voice >= 0) eng::audio().set_voice_gain(t.voice, music_factor());
  return inst;
}

double mus_loop_ext(double x, double volume, double pitch) {
  Target t = resolve(x);
  if (t.sound < 0) return kNothingLoaded;
  eng::audio().set_sound_gain(t.sound, volume * music_factor());
  if (std::isfinite(pitch)) eng::audio().set_sound_pitch(t.sound, pitch);
  return mus_loop(x);
}

double mus_play(double x) {
  double inst = play(x, kMusicPriority, false);
  Target t = resolve(inst);
  if (t.voice >= 0) eng::audio().set_voice_gain(t.voice, music_factor());
  return inst;
}

void snd_master_gain(double gain) {
  if (std::isfinite(gain)) eng::audio().set_master_gain(gain);
}

void snd_group_gain(int group, double gain) {
  if (std::isfinite(gain)) eng::audio().set_group_gain(group, gain);
}

double sound_index(std::string_view name) { return eng::sound_asset_find(name); }

std::string_view sound_name(double number) {
  if (!(number >= 0) || number >= kStreamBase || number != std::floor(number)) return {};
  return eng::sound_asset_name(static_cast<int>(number));
}

void sounds_add(std::span<const SoundRow> rows) {
  for (const SoundRow& r : rows) {
    std::string err;
    if (r.number < 0 || r.number >= kStreamBase || r.number == kNothingLoaded || !r.name || !r.recipe) {
      err = "number out of range";
    } else if (eng::sound_asset_add(r.number, r.name, r.recipe, r.group, err)) {
      // Success with a message means the row took its number and name but has no audible samples.
      if (!err.empty()) std::fprintf(stderr, "sound %s: %s; it stays silent\n", r.name, err.c_str());
      continue;
    }
    std::fprintf(stderr, "sound row %d '%s' refused: %s\n", r.number, r.name ? r.name : "", err.c_str());
  }
}

// Passing one row at a time lets the later rows see numbers and names taken by earlier ones.
void sounds_add_new(std::span<const SoundRow> rows) {
  for (const SoundRow& row : rows)
    if (sound_name(row.number).empty() && sound_index(row.name) < 0) sounds_add(std::span<const SoundRow>(&row, 1));
}

void sound_setup() {
  eng::rt().register_class<AStream>();
  // The first row's name stands for the whole table: once it is found, the rows are not added
  // again, while the reload below still runs.
  if (eng::sound_asset_find(core_sound_rows().front().name) < 0) sounds_add(core_sound_rows());
  eng::sound_assets_reload();
}

AStream::~AStream() { release(); }

void AStream::on_destroy() { release(); }

// Reached from on_destroy and again from the destructor, so released_ lets the stream be freed
// once. The range test skips 999 and 148.
void AStream::release() {
  if (released_) return;
  released_ = true;
  if (mystream >= kStreamBase && mystream < kInstanceBase) {
    Target t = resolve(mystream);
    if (t.sound >= 0) eng::audio().free_sound(t.sound);
  }
}

void AStream::fields(eng::FieldSink& f) const {
  f("mystream", mystream);
  f("bstream", bstream);
}

}  // namespace core
