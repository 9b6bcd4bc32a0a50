#pragma once
// Reads back what the fixture build's sound recorder wrote (tests/fixtures/boss/sound_recorder.h):
// the per-frame sound log and the WAV of the mixed output.
//
//   testsupport::SoundRecording rec(g);        // sets ZORBO_FIXTURE_WAV / _SOUNDLOG for the next run
//   testsupport::Drive d(g, {...});            // (or g.run): the game inherits them
//   rec.done_starting();                       // the variables are off again for later runs
//   auto log = rec.log();                      // by frame: log.at(f).heard[0], .playing(55) ...
//   auto pcm = rec.wav();                      // interleaved stereo floats
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio.h"
#include "tests/support/harness.h"

namespace testsupport {

struct SoundFrame {
  long frame = 0;
  double speed = 0;
  double heard[3] = {0, 0, 0};             // the battle music's main, reversed and upside-down loops
  double pitch[3] = {0, 0, 0};             // their rates; -1 while not playing
  double voice_pitch = 0, clip_pitch = 0;  // later plays of the boss's first voice, its skeleton clip
  std::set<int> play;                      // sound effects playing
  bool playing(int n) const { return play.count(n) > 0; }
};

inline std::vector<double> split_numbers(const std::string& s) {
  std::vector<double> out;
  std::stringstream in(s);
  std::string item;
  while (std::getline(in, item, ','))
    if (!item.empty()) out.push_back(item == "-" ? -1 : std::atof(item.c_str()));
  return out;
}

inline std::map<long, SoundFrame> parse_sound_log(const std::string& text) {
  std::map<long, SoundFrame> out;
  std::stringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    SoundFrame f;
    std::stringstream words(line);
    std::string w;
    while (words >> w) {
      const size_t eq = w.find('=');
      if (eq == std::string::npos) continue;
      const std::string key = w.substr(0, eq), value = w.substr(eq + 1);
      const std::vector<double> v = split_numbers(value);
      if (key == "f" && !v.empty()) f.frame = static_cast<long>(v[0]);
      if (key == "speed" && !v.empty()) f.speed = v[0];
      for (size_t k = 0; k < 3 && k < v.size(); ++k) {
        if (key == "heard") f.heard[k] = v[k];
        if (key == "pitch") f.pitch[k] = v[k];
      }
      if (key == "voice" && v.size() == 2) {
        f.voice_pitch = v[0];
        f.clip_pitch = v[1];
      }
      if (key == "play")
        for (double n : v) f.play.insert(static_cast<int>(n));
    }
    out[f.frame] = f;
  }
  return out;
}

// The samples of a float stereo WAV as the recorder writes it (empty when it is not one).
inline std::vector<float> read_float_wav(const std::string& bytes) {
  std::vector<float> out;
  if (bytes.size() < 44 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(36, 4, "data") != 0) return out;
  uint32_t n = 0;
  std::memcpy(&n, bytes.data() + 40, 4);
  n = static_cast<uint32_t>(std::min<size_t>(n, bytes.size() - 44));
  out.resize(n / sizeof(float));
  std::memcpy(out.data(), bytes.data() + 44, out.size() * sizeof(float));
  return out;
}

// A music file as the mixer plays it looped from its start at gain 1 and the given pitch:
// `frames` stereo frames.
inline std::vector<float> render_track(const std::string& path, size_t frames, double pitch = 1) {
  eng::Mixer m(4);
  const eng::SoundId s = m.open_stream(path, 0);
  if (s < 0) return {};
  m.set_sound_pitch(s, pitch);
  m.play(s, 90, true);
  std::vector<float> out(frames * 2);
  m.mix(out.data(), static_cast<int>(frames));
  return out;
}

// The gains g that bring g[0] a + g[1] b + g[2] c closest to `mix` (least squares) over the
// given ranges [from, to) of stereo frames of `mix`, where the tracks' frame 0 lies at frame
// `start` of `mix`. Sound effects heard meanwhile spoil the fit: leave their frames out.
inline std::array<double, 3> fit_gains(const std::vector<float>& mix, size_t start,
                                       const std::array<const std::vector<float>*, 3>& tracks,
                                       const std::vector<std::pair<size_t, size_t>>& ranges) {
  double a[3][3] = {}, y[3] = {};
  for (const auto& [from, to] : ranges)
    for (size_t i = 2 * std::max(from, start); i < 2 * to && i < mix.size(); ++i) {
      double x[3];
      for (size_t k = 0; k < 3; ++k) {
        const std::vector<float>& t = *tracks[k];
        x[k] = i - 2 * start < t.size() ? t[i - 2 * start] : 0;
      }
      for (size_t r = 0; r < 3; ++r) {
        y[r] += x[r] * mix[i];
        for (size_t c = 0; c < 3; ++c) a[r][c] += x[r] * x[c];
      }
    }
  auto det = [](double m[3][3]) {
    return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
           m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
  };
  const double d = det(a);
  std::array<double, 3> g{};
  if (!(std::fabs(d) > 1e-12)) return g;
  for (size_t k = 0; k < 3; ++k) {
    double m[3][3];
    for (size_t r = 0; r < 3; ++r)
      for (size_t c = 0; c < 3; ++c) m[r][c] = c == k ? y[r] : a[r][c];
    g[k] = det(m) / d;
  }
  return g;
}

class SoundRecording {
 public:
  explicit SoundRecording(const Game& g, bool wav = true) : g_(g) {
    ::setenv("ZORBO_FIXTURE_SOUNDLOG", g.path("sound.log").c_str(), 1);
    if (wav) ::setenv("ZORBO_FIXTURE_WAV", g.path("sound.wav").c_str(), 1);
  }
  ~SoundRecording() { done_starting(); }
  SoundRecording(const SoundRecording&) = delete;
  SoundRecording& operator=(const SoundRecording&) = delete;
  // Once the game is started: later runs of this process record nothing.
  void done_starting() {
    ::unsetenv("ZORBO_FIXTURE_SOUNDLOG");
    ::unsetenv("ZORBO_FIXTURE_WAV");
  }
  std::map<long, SoundFrame> log() const { return parse_sound_log(g_.read("sound.log")); }
  std::vector<float> wav() const { return read_float_wav(g_.read("sound.wav")); }

 private:
  const Game& g_;
};

}  // namespace testsupport
