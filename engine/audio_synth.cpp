/*
 * Turns text recipes into mono float samples. synth_parse() makes one SynthLayer per part of the
 * recipe, and synth_add() mixes a layer into a growing buffer, so a sound is the sum of its
 * layers. synth_render() does both on the calling thread. synth_render_later() parses there too
 * but queues the layers for a shared pool of threads. synth_wait() must then run before the buffer
 * is read: it lets the queue drain, joins the threads and clears the pending flag.
 */
#include "engine/audio_synth.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <sstream>
#include <thread>

namespace eng {
namespace {

constexpr double kTau = 6.283185307179586;

bool number(const std::string& s, double& v) {
  if (s.empty()) return false;
  char* end = nullptr;
  v = std::strtod(s.c_str(), &end);
  return end && *end == 0 && std::isfinite(v);
}

bool set_key(SynthLayer& l, const std::string& key, const std::string& val) {
  double v = 0;
  if (key == "vib") {
    size_t c = val.find(':');
    double r = 0, dp = 0;
    // Both halves must parse before either is stored, so a bad vib leaves the layer as it was;
    // 6:0.3 gives rate 6 and depth 0.3.
    if (c == std::string::npos || !number(val.substr(0, c), r) || !number(val.substr(c + 1), dp)) return false;
    l.vib_rate = r;
    l.vib_depth = dp;
    return true;
  }
  if (!number(val, v)) return false;
  struct Key {
    const char* name;
    double SynthLayer::*field;
  };
  static const Key keys[] = {
      {"f", &SynthLayer::f},           {"to", &SynthLayer::to},       {"len", &SynthLayer::len},
      {"at", &SynthLayer::at},         {"a", &SynthLayer::a},         {"d", &SynthLayer::d},
      {"s", &SynthLayer::s},           {"r", &SynthLayer::r},         {"vol", &SynthLayer::vol},
      {"duty", &SynthLayer::duty},     {"lp", &SynthLayer::lp},       {"hp", &SynthLayer::hp},
      {"detune", &SynthLayer::detune}, {"crush", &SynthLayer::crush},
  };
  for (const Key& k : keys)
    if (key == k.name) {
      l.*k.field = v;
      return true;
    }
  return false;
}

// Gain at `t` seconds into the layer. With len 0.2, a 0.01, d 0.04, s 0.5 and r 0.05 the gate is
// at 0.15: the gain is 1 at 0.01, 0.75 at 0.03, 0.5 from 0.05 on, and 0.25 at 0.175, halfway
// through the release.
double envelope(const SynthLayer& l, double t) {
  double gate = l.len - l.r;
  double e;
  if (t < l.a) e = l.a > 0 ? t / l.a : 1;
  else if (t < l.a + l.d) e = 1 + (l.s - 1) * ((t - l.a) / l.d);
  else e = l.s;
  if (t >= gate) {
    // Release from wherever the envelope stood at the gate.
    double at_gate = gate < l.a         ? (l.a > 0 ? gate / l.a : 1)
                     : gate < l.a + l.d ? 1 + (l.s - 1) * ((gate - l.a) / l.d)
                                        : l.s;
    e = l.r > 0 ? at_gate * (1 - (t - gate) / l.r) : 0;
  }
  return e < 0 ? 0 : e;
}

double osc(SynthLayer::Wave w, double phase, double duty) {
  double p = phase - std::floor(phase);
  switch (w) {
    case SynthLayer::sine: return std::sin(kTau * p);
    case SynthLayer::square: return p < duty ? 1 : -1;
    case SynthLayer::saw: return 2 * p - 1;
    case SynthLayer::tri: return p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
    case SynthLayer::noise: return 0;
  }
  return 0;
}

}  // namespace

bool synth_parse(const std::string& recipe, std::vector<SynthLayer>& out, std::string& error) {
  out.clear();
  std::stringstream all(recipe);
  std::string part;
  unsigned seed = 1;
  while (std::getline(all, part, '|')) {
    std::stringstream ws(part);
    std::string word;
    if (!(ws >> word)) continue;
    SynthLayer l;
    // Seeds count the non-blank parts from 1, so two noise layers of one recipe differ while the
    // recipe renders the same each time.
    l.seed = seed++;
    static const std::pair<const char*, SynthLayer::Wave> waves[] = {{"sine", SynthLayer::sine},
                                                                     {"square", SynthLayer::square},
                                                                     {"saw", SynthLayer::saw},
                                                                     {"tri", SynthLayer::tri},
                                                                     {"noise", SynthLayer::noise}};
    bool found = false;
    for (const auto& [n, w] : waves)
      if (word == n) {
        l.wave = w;
        found = true;
      }
    if (!found) {
      error = "unknown wave '" + word + "'";
      return false;
    }
    while (ws >> word) {
      size_t eq = word.find('=');
      if (eq == std::string::npos || !set_key(l, word.substr(0, eq), word.substr(eq + 1))) {
        error = "bad setting '" + word + "'";
        return false;
      }
    }
    // `len` must be above zero because synth_add() divides by it; `to` is not checked, since zero
    // or less means no slide.
    if (l.len <= 0 || l.a < 0 || l.d < 0 || l.r < 0 || l.at < 0 || l.f < 0) {
      error = "negative or empty time in '" + part + "'";
      return false;
    }
    // When a later part fails, `out` still holds the layers before it, so callers must go by the
    // return value.
    out.push_back(l);
  }
  if (out.empty()) {
    error = "empty recipe";
    return false;
  }
  return true;
}

void synth_add(const SynthLayer& l, std::vector<float>& out, int rate, size_t offset) {
  size_t start = offset + static_cast<size_t>(std::llround(l.at * rate));
  size_t n = static_cast<size_t>(std::llround(l.len * rate));
  if (out.size() < start + n) out.resize(start + n, 0.f);
  double phase = 0, phase2 = 0;
  uint32_t rng = 0x9E3779B9u * l.seed + 12345u;
  double lp_y = 0, hp_y = 0, hp_x = 0;
  double lp_k = l.lp > 0 ? 1 - std::exp(-kTau * l.lp / rate) : 1;
  double hp_k = l.hp > 0 ? std::exp(-kTau * l.hp / rate) : 0;
  double ratio = l.to > 0 && l.f > 0 ? l.to / l.f : 1;
  double det = std::pow(2.0, l.detune / 1200.0);
  for (size_t i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / rate;
    // An exponential slide: from 440 to 880 the ratio is 2, so halfway through the factor is 2^0.5
    // and the pitch about 622 Hz.
    double freq = l.f * (ratio != 1 ? std::pow(ratio, t / l.len) : 1);
    if (l.vib_depth != 0) freq *= std::pow(2.0, l.vib_depth * std::sin(kTau * l.vib_rate * t) / 12.0);
    double v;
    if (l.wave == SynthLayer::noise) {
      rng = rng * 1664525u + 1013904223u;
      v = static_cast<double>(rng >> 8) / 8388608.0 - 1.0;
    } else {
      v = osc(l.wave, phase, l.duty);
      if (l.detune != 0) v = (v + 0.5 * osc(l.wave, phase2, l.duty)) / 1.5;
    }
    // The phase is summed step by step, not computed as freq * t, so a slide or vibrato bends the
    // pitch without a jump in the wave.
    phase += freq / rate;
    phase2 += freq * det / rate;
    if (phase > 1e6) phase -= std::floor(phase);
    if (phase2 > 1e6) phase2 -= std::floor(phase2);
    if (l.lp > 0) {
      lp_y += lp_k * (v - lp_y);
      v = lp_y;
    }
    if (l.hp > 0) {
      double y = hp_k * (hp_y + v - hp_x);
      hp_x = v;
      hp_y = y;
      v = y;
    }
    // Comes after the filters, which would otherwise smooth the steps away. With crush 8, 0.3
    // becomes 2.4, rounds to 2 and gives 0.25.
    if (l.crush > 0) v = std::round(v * l.crush) / l.crush;
    out[start + i] += static_cast<float>(v * l.vol * envelope(l, t));
  }
}

std::vector<float> synth_render(const std::string& recipe, int rate, std::string& error) {
  std::vector<SynthLayer> layers;
  std::vector<float> out;
  if (!synth_parse(recipe, layers, error)) return out;
  for (const SynthLayer& l : layers) synth_add(l, out, rate);
  return out;
}

namespace {
struct Job {
  std::vector<SynthLayer> layers;
  int rate;
  std::shared_ptr<std::vector<float>> out;
};
// Workers live only while there is work: synth_wait() joins them, so once start-up has
// waited the program runs on its one thread again.
struct Workers {
  std::mutex m;
  std::condition_variable more, done;
  std::deque<Job> jobs;
  // Jobs taken off the queue but not finished; an empty queue alone does not mean the samples are
  // ready.
  int busy = 0;
  bool stop = false;
  std::vector<std::thread> threads;
  std::atomic<bool> pending{false};

  void run() {
    std::unique_lock<std::mutex> l(m);
    for (;;) {
      more.wait(l, [&] { return stop || !jobs.empty(); });
      // Tests the queue and not `stop`, so a stopping worker first renders what is still queued.
      if (jobs.empty()) return;
      Job j = std::move(jobs.front());
      jobs.pop_front();
      ++busy;
      l.unlock();
      // Rendered without the lock so that workers overlap. The result is stored before `busy`
      // drops under the lock, so whoever sees `busy` at 0 there also sees the samples.
      std::vector<float> samples;
      for (const SynthLayer& layer : j.layers) synth_add(layer, samples, j.rate);
      *j.out = std::move(samples);
      l.lock();
      --busy;
      if (jobs.empty() && busy == 0) done.notify_all();
    }
  }
  void join() {
    {
      std::lock_guard<std::mutex> l(m);
      stop = true;
    }
    more.notify_all();
    for (std::thread& t : threads) t.join();
    threads.clear();
    // Cleared for the next pool, whose threads would otherwise quit as soon as they found the
    // queue empty.
    stop = false;
  }
  ~Workers() { join(); }
};
Workers& workers() {
  static Workers w;
  return w;
}
}  // namespace

bool synth_render_later(const std::string& recipe, int rate, std::shared_ptr<std::vector<float>> out,
                        std::string& error) {
  std::vector<SynthLayer> layers;
  if (!synth_parse(recipe, layers, error)) return false;
  Workers& w = workers();
  {
    std::lock_guard<std::mutex> l(w.m);
    w.jobs.push_back({std::move(layers), rate, std::move(out)});
    w.pending = true;
    // True for the first job and for the first one after synth_wait() joined the pool.
    // hardware_concurrency() may return 0, which the clamp turns into 1.
    if (w.threads.empty()) {
      unsigned n = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
      for (unsigned i = 0; i < n; ++i) w.threads.emplace_back([&w] { w.run(); });
    }
  }
  w.more.notify_one();
  return true;
}

void synth_wait() {
  Workers& w = workers();
  if (!w.pending) return;
  {
    std::unique_lock<std::mutex> l(w.m);
    w.done.wait(l, [&] { return w.jobs.empty() && w.busy == 0; });
  }
  w.join();
  w.pending = false;
}

// Stays true until synth_wait() has joined the workers, even when the last job ended earlier.
bool synth_pending() { return workers().pending; }

}  // namespace eng
