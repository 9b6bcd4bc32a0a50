#include "engine/audio.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <thread>

#include "engine/files.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

namespace eng {

void Ramp::set(double v, double ms) {
  if (!std::isfinite(v)) return;
  v = std::clamp(v, 0.0, kMaxGain);
  int64_t n = ms > 0 && ms < 1e9 ? static_cast<int64_t>(std::llround(ms * kAudioRate / 1000.0)) : 0;
  if (n <= 0) {
    value = target = v;
    step = 0;
    left = 0;
    return;
  }
  target = v;
  left = n;
  step = (v - value) / static_cast<double>(n);
}

void Ramp::advance(int64_t n) {
  if (n >= left) {
    value = target;
    left = 0;
    step = 0;
  } else {
    value += step * static_cast<double>(n);
    left -= n;
  }
}

// Where a stream's plays run out of samples, found once by decoding it to its end beside the
// game, so that plays nobody hears need not decode (mix_silent). Ends are in frames from the
// start of a play, as a Decoder numbers them.
struct StreamEnds {
  std::atomic<bool> done{false};
  bool known = false;   // set before `done`; false when the two passes disagreed
  int64_t once = 0;     // a play without loop ends here
  int64_t looped = -1;  // a looping play ends here; -1: never
};

struct Mixer::Sound {
  SoundId id = -1;
  int group = 0;
  Ramp gain;
  double pitch = 1;
  std::shared_ptr<const Pcm> pcm;                   // an effect
  std::shared_ptr<const std::vector<uint8_t>> ogg;  // a stream
  std::string name;
  std::shared_ptr<StreamEnds> ends;  // a stream's, once asked for
};

// One play of a stream: its own decoder over the stream's bytes, and the decoded frames
// around the play position. Frames are numbered from the start of the play, on and on
// across loops, so interpolation runs through the loop seam.
struct Mixer::Decoder {
  stb_vorbis* v = nullptr;
  std::shared_ptr<const std::vector<uint8_t>> bytes;
  int channels = 2;
  int rate = kAudioRate;
  bool loop = false;
  std::vector<float> buf;  // stereo frames from `start`
  int64_t start = 0;
  int64_t decoded = 0;     // frames decoded since the play began
  int64_t end_frame = -1;  // known once the data ran out
  int64_t since_seek = 0;
  bool dead = false;
  bool skipping = false;  // unheard: the play runs on without decoding, ending at `skip_end`
  int64_t skip_end = -1;  // -1: never

  ~Decoder() {
    if (v) stb_vorbis_close(v);
  }
  static constexpr int kPull = 1024;
  int64_t buffered_end() const { return start + static_cast<int64_t>(buf.size() / 2); }
  // The next block of frames into `tmp` (kPull frames of `channels`), counted; 0 once the data
  // ran out, after going back to the start of a loop or ending the play (`dead`).
  int pull(float* tmp) {
    int n = stb_vorbis_get_samples_float_interleaved(v, channels, tmp, kPull * channels);
    if (n > 0) {
      since_seek += n;
      decoded += n;
      return n;
    }
    if (loop && since_seek > 0 && stb_vorbis_seek_start(v)) {
      since_seek = 0;
    } else {
      // The end, or data that no longer decodes: stop here rather than spin.
      dead = true;
      end_frame = decoded;
    }
    return 0;
  }
  void fill(int64_t last) {
    float tmp[kPull * 2];
    while (!dead && buffered_end() <= last) {
      const int n = pull(tmp);
      for (int i = 0; i < n; ++i) {
        float l = tmp[i * channels];
        buf.push_back(l);
        buf.push_back(channels > 1 ? tmp[i * channels + 1] : l);
      }
    }
  }
  void drop_before(int64_t f) {
    int64_t n = f - start;
    if (n > 8192) {
      buf.erase(buf.begin(), buf.begin() + n * 2);
      start = f;
    }
  }
  void frame(int64_t i, float& l, float& r) const {
    if (i < start || i >= buffered_end()) {
      l = r = 0;
      return;
    }
    size_t k = static_cast<size_t>(i - start) * 2;
    l = buf[k];
    r = buf[k + 1];
  }
  // Stops decoding: where this play runs out is known from `e`.
  void skip(const StreamEnds& e) {
    skipping = true;
    skip_end = loop ? e.looped : e.once;
    pass = e.once;
    buf.clear();
    buf.shrink_to_fit();
  }
  // Heard again after skipping: decodes on from frame i.
  void resume(int64_t i) {
    skipping = false;
    buf.clear();
    const int64_t at = loop && pass > 0 ? i % pass : i;
    stb_vorbis_seek(v, static_cast<unsigned>(std::min<int64_t>(at, UINT32_MAX)));
    start = decoded = i;
    since_seek = at;
  }
  int64_t pass = 0;  // frames of one pass through the stream, once known
};

struct Mixer::Voice {
  VoiceId id = -1;  // -1: free
  SoundId sound = -1;
  std::shared_ptr<Sound> snd;  // kept while a stopped voice fades, even if the sound is freed
  int priority = 0;
  bool loop = false, paused = false;
  Ramp gain;
  Ramp gate;  // 1; falls to 0 once the voice is stopped
  double pitch = 1;
  double pos = 0;
  std::unique_ptr<Decoder> dec;
};

namespace {
// Stopped voices beyond this many are cut, the oldest first (a burst of stops, a reset).
constexpr size_t kMaxFading = 64;

// Pitch 0 holds a voice; past 64 a stream would have to decode whole files per frame.
double sane_pitch(double p) { return p >= 0 ? std::min(p, 64.0) : 0.0; }

// A failed open of a corrupt stream leaves a block of the library's own behind; the sanitizer
// build's leak check lets exactly that one pass (tests/lsan.supp).
stb_vorbis* open_ogg(const std::vector<uint8_t>& bytes) {
  if (bytes.empty() || bytes.size() > kMaxTrackBytes) return nullptr;
  int err = 0;
  return stb_vorbis_open_memory(bytes.data(), static_cast<int>(bytes.size()), &err, nullptr);
}

// A play of this many frames has decoded enough for its stream's ends to be worth finding.
constexpr int64_t kMeasureAfter = 10 * kAudioRate;
}  // namespace

std::unique_ptr<Mixer::Decoder> Mixer::open_decoder(std::shared_ptr<const std::vector<uint8_t>> ogg, bool loop) {
  auto dec = std::make_unique<Decoder>();
  dec->v = open_ogg(*ogg);
  dec->bytes = std::move(ogg);
  dec->loop = loop;
  if (dec->v) {
    stb_vorbis_info info = stb_vorbis_get_info(dec->v);
    dec->channels = std::clamp(info.channels, 1, 2);
    dec->rate = static_cast<int>(info.sample_rate);
  } else {
    dec->dead = true;
    dec->end_frame = 0;
  }
  return dec;
}

// Decodes the stream as a looping play would, through two passes: the first pass's end is
// where a play without loop ends; a loop that ran out within the passes ends there; two equal
// passes repeat for ever, since every pass after the first starts from the same seek.
void Mixer::find_ends(std::shared_ptr<const std::vector<uint8_t>> ogg, std::shared_ptr<StreamEnds> out) {
  std::unique_ptr<Decoder> d = open_decoder(std::move(ogg), true);
  float tmp[Decoder::kPull * 2];
  int64_t first = -1, second = -1;
  while (!d->dead && second < 0) {
    if (d->pull(tmp) > 0) continue;
    if (first < 0) first = d->decoded;
    else if (!d->dead) second = d->decoded;
  }
  out->once = first;
  out->looped = d->dead ? d->end_frame : -1;
  out->known = d->dead || second == 2 * first;
  out->done.store(true, std::memory_order_release);
}

Mixer::Mixer(int voices) { set_voice_count(voices); }
Mixer::~Mixer() = default;

Mixer::Sound* Mixer::sound_(SoundId s) const {
  auto it = sounds_.find(s);
  return it == sounds_.end() ? nullptr : it->second.get();
}

Mixer::Voice* Mixer::voice_(VoiceId v) const {
  if (v < 0) return nullptr;
  for (const auto& p : voices_)
    if (p->id == v) return p.get();
  return nullptr;
}

void Mixer::stop_(Voice& v) {
  v.id = -1;
  v.sound = -1;
  v.snd.reset();
  v.dec.reset();
}

void Mixer::release_(Voice& v) {
  if (v.id < 0) return;
  if (!v.paused) {
    auto f = std::make_unique<Voice>(std::move(v));
    f->id = -1;
    f->gate.target = 0;
    f->gate.left = kStopFadeFrames;
    f->gate.step = -f->gate.value / kStopFadeFrames;
    if (fading_.size() >= kMaxFading) fading_.erase(fading_.begin());
    fading_.push_back(std::move(f));
  }
  stop_(v);
}

SoundId Mixer::add_pcm(std::shared_ptr<const Pcm> pcm, int group) {
  std::lock_guard<std::mutex> l(m_);
  auto s = std::make_shared<Sound>();
  s->id = next_sound_++;
  s->group = std::clamp(group, 0, kAudioGroups - 1);
  s->pcm = std::move(pcm);
  SoundId id = s->id;
  sounds_[id] = std::move(s);
  return id;
}

SoundId Mixer::open_stream(const std::string& path, int group) {
  // Only a regular file of a size a track can have: a folder, a pipe or a link to an endless
  // device is refused like a missing file.
  std::string bytes;
  ReadStatus st = read_file(path, kMaxTrackBytes, bytes);
  if (st != ReadStatus::ok) {
    std::fprintf(stderr, "music file %s %s; playing silence\n", path.c_str(), read_status_text(st));
    return -1;
  }
  return open_stream_bytes(std::vector<uint8_t>(bytes.begin(), bytes.end()), path, group);
}

SoundId Mixer::open_stream_bytes(std::vector<uint8_t> bytes, const std::string& name, int group) {
  stb_vorbis* v = open_ogg(bytes);
  if (!v) {
    std::fprintf(stderr, "music file %s cannot be decoded; playing silence\n", name.c_str());
    return -1;
  }
  stb_vorbis_close(v);
  std::lock_guard<std::mutex> l(m_);
  auto s = std::make_shared<Sound>();
  s->id = next_sound_++;
  s->group = std::clamp(group, 0, kAudioGroups - 1);
  s->ogg = std::make_shared<const std::vector<uint8_t>>(std::move(bytes));
  s->name = name;
  SoundId id = s->id;
  sounds_[id] = std::move(s);
  return id;
}

void Mixer::free_sound(SoundId s) {
  std::lock_guard<std::mutex> l(m_);
  if (!sound_(s)) return;
  for (auto& v : voices_)
    if (v->id >= 0 && v->sound == s) release_(*v);
  sounds_.erase(s);
}

bool Mixer::sound_exists(SoundId s) const {
  std::lock_guard<std::mutex> l(m_);
  return sound_(s) != nullptr;
}

bool Mixer::is_stream(SoundId s) const {
  std::lock_guard<std::mutex> l(m_);
  Sound* p = sound_(s);
  return p && p->ogg;
}

void Mixer::set_sound_gain(SoundId s, double gain, double ms) {
  std::lock_guard<std::mutex> l(m_);
  if (Sound* p = sound_(s)) p->gain.set(gain, ms);
}

double Mixer::sound_gain(SoundId s) const {
  std::lock_guard<std::mutex> l(m_);
  Sound* p = sound_(s);
  return p ? p->gain.value : 0;
}

void Mixer::set_sound_pitch(SoundId s, double pitch) {
  std::lock_guard<std::mutex> l(m_);
  if (Sound* p = sound_(s)) p->pitch = sane_pitch(pitch);
}

double Mixer::sound_pitch(SoundId s) const {
  std::lock_guard<std::mutex> l(m_);
  Sound* p = sound_(s);
  return p ? p->pitch : 1;
}

int Mixer::sound_group(SoundId s) const {
  std::lock_guard<std::mutex> l(m_);
  Sound* p = sound_(s);
  return p ? p->group : 0;
}

VoiceId Mixer::play(SoundId s, int priority, bool loop) {
  std::shared_ptr<const std::vector<uint8_t>> ogg;
  {
    std::lock_guard<std::mutex> l(m_);
    Sound* p = sound_(s);
    if (!p) return -1;
    ogg = p->ogg;
  }
  // Opening a decoder parses the stream's set-up; do it without holding up the device.
  std::unique_ptr<Decoder> dec;
  if (ogg) dec = open_decoder(std::move(ogg), loop);
  std::lock_guard<std::mutex> l(m_);
  VoiceId id = next_voice_++;
  Sound* p = sound_(s);
  if (!p) return id;  // freed meanwhile
  Voice* slot = nullptr;
  for (auto& v : voices_)
    if (v->id < 0) {
      slot = v.get();
      break;
    }
  if (!slot) {
    for (auto& v : voices_)
      if (!slot || v->priority < slot->priority || (v->priority == slot->priority && v->id < slot->id)) slot = v.get();
    if (!slot || slot->priority > priority) return id;  // everything playing matters more
    release_(*slot);
  }
  slot->id = id;
  slot->sound = s;
  slot->snd = sounds_.find(s)->second;
  slot->priority = priority;
  slot->loop = loop;
  slot->paused = false;
  slot->gain = Ramp{};
  slot->gate = Ramp{};
  slot->pitch = 1;
  slot->pos = 0;
  slot->dec = std::move(dec);
  return id;
}

bool Mixer::voice_active(VoiceId v) const {
  std::lock_guard<std::mutex> l(m_);
  return voice_(v) != nullptr;
}

bool Mixer::sound_active(SoundId s) const {
  std::lock_guard<std::mutex> l(m_);
  for (const auto& v : voices_)
    if (v->id >= 0 && v->sound == s) return true;
  return false;
}

void Mixer::stop(VoiceId v) {
  std::lock_guard<std::mutex> l(m_);
  if (Voice* p = voice_(v)) release_(*p);
}

void Mixer::stop_sound(SoundId s) {
  std::lock_guard<std::mutex> l(m_);
  for (auto& v : voices_)
    if (v->id >= 0 && v->sound == s) release_(*v);
}

void Mixer::stop_all() {
  std::lock_guard<std::mutex> l(m_);
  for (auto& v : voices_) release_(*v);
}

void Mixer::pause(VoiceId v, bool paused) {
  std::lock_guard<std::mutex> l(m_);
  if (Voice* p = voice_(v)) p->paused = paused;
}

void Mixer::pause_sound(SoundId s, bool paused) {
  std::lock_guard<std::mutex> l(m_);
  for (auto& v : voices_)
    if (v->id >= 0 && v->sound == s) v->paused = paused;
}

bool Mixer::voice_paused(VoiceId v) const {
  std::lock_guard<std::mutex> l(m_);
  Voice* p = voice_(v);
  return p && p->paused;
}

void Mixer::set_voice_gain(VoiceId v, double gain, double ms) {
  std::lock_guard<std::mutex> l(m_);
  if (Voice* p = voice_(v)) p->gain.set(gain, ms);
}

double Mixer::voice_gain(VoiceId v) const {
  std::lock_guard<std::mutex> l(m_);
  Voice* p = voice_(v);
  return p ? p->gain.value : 0;
}

void Mixer::set_voice_pitch(VoiceId v, double pitch) {
  std::lock_guard<std::mutex> l(m_);
  if (Voice* p = voice_(v)) p->pitch = sane_pitch(pitch);
}

double Mixer::voice_pitch(VoiceId v) const {
  std::lock_guard<std::mutex> l(m_);
  Voice* p = voice_(v);
  return p ? p->pitch : 1;
}

double Mixer::voice_position(VoiceId v) const {
  std::lock_guard<std::mutex> l(m_);
  Voice* p = voice_(v);
  return p ? p->pos : 0;
}

SoundId Mixer::voice_sound(VoiceId v) const {
  std::lock_guard<std::mutex> l(m_);
  Voice* p = voice_(v);
  return p ? p->sound : -1;
}

void Mixer::set_group_gain(int group, double gain, double ms) {
  if (group < 0 || group >= kAudioGroups) return;
  std::lock_guard<std::mutex> l(m_);
  groups_[group].set(gain, ms);
}

double Mixer::group_gain(int group) const {
  if (group < 0 || group >= kAudioGroups) return 0;
  std::lock_guard<std::mutex> l(m_);
  return groups_[group].value;
}

void Mixer::set_master_gain(double gain, double ms) {
  std::lock_guard<std::mutex> l(m_);
  master_.set(gain, ms);
}

double Mixer::master_gain() const {
  std::lock_guard<std::mutex> l(m_);
  return master_.value;
}

int Mixer::active_voices() const {
  std::lock_guard<std::mutex> l(m_);
  int n = 0;
  for (const auto& v : voices_)
    if (v->id >= 0) ++n;
  return n;
}

int Mixer::fading_voices() const {
  std::lock_guard<std::mutex> l(m_);
  return static_cast<int>(fading_.size());
}

int Mixer::decoding_voices() const {
  std::lock_guard<std::mutex> l(m_);
  int n = 0;
  for (const auto& v : voices_)
    if (v->id >= 0 && v->dec && !v->dec->skipping && !v->dec->dead) ++n;
  return n;
}

void Mixer::set_voice_count(int n) {
  std::lock_guard<std::mutex> l(m_);
  voices_.clear();
  fading_.clear();
  for (int i = 0; i < std::max(1, n); ++i) voices_.push_back(std::make_unique<Voice>());
}

void Mixer::reset() {
  std::lock_guard<std::mutex> l(m_);
  for (auto& v : voices_) stop_(*v);
  fading_.clear();
  sounds_.clear();
  for (Ramp& g : groups_) g = Ramp{};
  master_ = Ramp{};
}

// Adds one voice into `out` for `frames` frames; `bus` holds group x master per frame. False
// once the play has run out of samples. Unheard, the voice only moves on: the same positions
// and the same end, without its samples.
bool Mixer::mix_voice_(Voice& v, float* out, int frames, const float* bus, bool hear) {
  Sound& s = *v.snd;
  if (v.paused) {
    v.gain.advance(frames);
    return true;
  }
  Decoder* d = v.dec.get();
  if (d) prepare_(s, *d, hear);
  const Pcm* pcm = s.pcm.get();
  int rate = d ? d->rate : (pcm ? pcm->rate : kAudioRate);
  double step = s.pitch * v.pitch * rate / static_cast<double>(kAudioRate);
  int64_t len = pcm ? static_cast<int64_t>(pcm->frames()) : 0;
  int ch = pcm ? pcm->channels : 2;
  const float* data = pcm ? pcm->data.data() : nullptr;
  bool ended = false;
  for (int k = 0; k < frames; ++k) {
    int64_t i = static_cast<int64_t>(v.pos);
    float fr = static_cast<float>(v.pos - static_cast<double>(i));
    float al = 0, ar = 0, bl = 0, br = 0;
    if (d && d->skipping && !hear) {
      if (d->skip_end >= 0 && i >= d->skip_end) {
        ended = true;
        break;
      }
    } else if (d) {
      if (d->skipping) d->resume(i);
      d->fill(i + 1);
      if (d->dead && i >= d->end_frame) {
        ended = true;
        break;
      }
      d->frame(i, al, ar);
      d->frame(i + 1, bl, br);
    } else {
      if (len <= 0) {
        ended = true;
        break;
      }
      if (hear) {
        int64_t j = i + 1 < len ? i + 1 : (v.loop ? 0 : -1);
        al = data[i * ch];
        ar = data[i * ch + ch - 1];
        bl = j >= 0 ? data[j * ch] : 0.f;
        br = j >= 0 ? data[j * ch + ch - 1] : 0.f;
      }
    }
    if (hear) {
      float g = static_cast<float>(s.gain.at(k) * v.gain.at(k) * v.gate.at(k)) * bus[k];
      out[2 * k] += (al + (bl - al) * fr) * g;
      out[2 * k + 1] += (ar + (br - ar) * fr) * g;
    }
    v.pos += step;
    if (!d && v.pos >= static_cast<double>(len)) {
      if (v.loop) {
        v.pos = std::fmod(v.pos, static_cast<double>(len));
      } else {
        ended = true;
        break;
      }
    }
  }
  if (d && !ended && !d->skipping) d->drop_before(static_cast<int64_t>(v.pos) - 1);
  v.gain.advance(frames);
  v.gate.advance(frames);
  return !ended;
}

// A play that is heard decodes; an unheard one stops decoding once its stream's ends are
// known, which are looked for (beside the game) once a play has run long enough to be worth it.
void Mixer::prepare_(Sound& s, Decoder& d, bool hear) {
  if (hear || d.skipping || d.dead) return;
  if (!s.ends) {
    if (d.decoded < kMeasureAfter || !s.ogg) return;
    s.ends = std::make_shared<StreamEnds>();
    std::thread(find_ends, s.ogg, s.ends).detach();
    return;
  }
  if (s.ends->done.load(std::memory_order_acquire) && s.ends->known) d.skip(*s.ends);
}

void Mixer::mix(float* out, int frames) { mix_(out, frames, true); }

void Mixer::mix_(float* out, int frames, bool hear) {
  std::lock_guard<std::mutex> l(m_);
  while (frames > 0) {
    int n = std::min(frames, kAudioBlock);
    std::fill(out, out + 2 * n, 0.f);
    // Group x master, frame by frame, for each group in use.
    scratch_.resize(static_cast<size_t>(kAudioGroups) * kAudioBlock);
    std::array<bool, kAudioGroups> used{};
    if (hear) {
      for (auto& v : voices_)
        if (v->id >= 0) used[v->snd->group] = true;
      for (auto& v : fading_) used[v->snd->group] = true;
    }
    for (int gi = 0; gi < kAudioGroups; ++gi) {
      if (!used[gi]) continue;
      float* b = &scratch_[static_cast<size_t>(gi) * kAudioBlock];
      for (int k = 0; k < n; ++k) b[k] = static_cast<float>(groups_[gi].at(k) * master_.at(k));
    }
    auto bus = [&](const Voice& v) { return &scratch_[static_cast<size_t>(v.snd->group) * kAudioBlock]; };
    for (auto& v : voices_)
      if (v->id >= 0 && !mix_voice_(*v, out, n, bus(*v), hear)) stop_(*v);
    std::erase_if(fading_, [&](std::unique_ptr<Voice>& v) {
      const int left = static_cast<int>(std::min<int64_t>(n, v->gate.left));
      return !mix_voice_(*v, out, left, bus(*v), hear) || v->gate.left == 0;
    });
    for (auto& [id, s] : sounds_) s->gain.advance(n);
    for (Ramp& g : groups_) g.advance(n);
    master_.advance(n);
    // A source sample that is not a number would spread through the device: silence it.
    if (hear)
      for (int k = 0; k < 2 * n; ++k) out[k] = std::isfinite(out[k]) ? soft_limit(out[k]) : 0.f;
    out += 2 * n;
    frames -= n;
  }
}

void Mixer::mix_silent(int frames) {
  float buf[kAudioBlock * 2];
  while (frames > 0) {
    int n = std::min(frames, kAudioBlock);
    mix_(buf, n, static_cast<bool>(tap_));
    if (tap_) tap_(buf, n);
    frames -= n;
  }
}

float soft_limit(float x) {
  const float a = std::fabs(x);
  if (!(a > kLimitKnee)) return x;
  // knee + room x d / (1 + d), written so that a huge d gives full scale, not a NaN.
  constexpr float room = 1 - kLimitKnee, below_full = 0.99999994f;
  const float d = (a - kLimitKnee) / room;
  return std::copysign(std::min(kLimitKnee + room * (1 - 1 / (1 + d)), below_full), x);
}

Mixer& audio() {
  // Immortal on purpose: instances destroyed during static destruction free their streams here.
  static Mixer* m = new Mixer();
  return *m;
}

}  // namespace eng
