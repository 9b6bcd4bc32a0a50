#pragma once
// Plays the party menu from the setup room by keys: the run skips the warning and the logo,
// then taps the listed keys a few frames apart, so every menu buffer has run out between them.
#include <map>
#include <string>
#include <vector>

#include "tests/frontend/flow.h"
#include "tests/support/harness.h"

namespace menu {

using testsupport::Game;
using testsupport::Json;

constexpr long kSetup = flow::kSetupFast;  // the setup room's first frame
constexpr long kGap = 4;                   // frames between two taps

// A stats file holding these item ids (and the default stats otherwise).
inline std::string items_file(const std::vector<int>& ids) {
  std::string s = "[Items]\n";
  for (size_t i = 0; i < 12; ++i)
    s += "item" + std::to_string(i) + "_=" + std::to_string(i < ids.size() ? ids[i] : 0) + "\n";
  return s;
}

class Script {
 public:
  explicit Script(long start = kSetup + 20) : t_(start) {}
  // Taps each key (SDL names, space-separated) kGap frames apart; returns the frame of the last.
  long tap(const std::string& keys) {
    size_t p = 0;
    long last = t_;
    while (p < keys.size()) {
      size_t e = keys.find(' ', p);
      if (e == std::string::npos) e = keys.size();
      std::string k = keys.substr(p, e - p);
      if (!k.empty()) {
        for (char& c : k)
          if (c == '_') c = ' ';  // "Left_Shift" names "Left Shift"
        text_ += std::to_string(t_) + " tap " + k + "\n";
        last = t_;
        t_ += kGap;
      }
      p = e + 1;
    }
    return last;
  }
  void hold(const std::string& key, long frames) {
    text_ += std::to_string(t_) + " down " + key + "\n" + std::to_string(t_ + frames) + " up " + key + "\n";
    t_ += frames + kGap;
  }
  void wait(long frames) { t_ += frames; }
  long now() const { return t_; }
  const std::string& text() const { return text_; }

 private:
  long t_;
  std::string text_;
};

struct Run {
  std::map<long, Json> at;
  Json end;
  const Json& operator[](long f) const { return at.at(f); }
};

// Runs the fast front end, then `s`, dumping the listed frames and the state at `last`.
inline Run play(Game& g, const Script& s, std::vector<long> frames, long last = -1) {
  if (last < 0) last = s.now() + 2;
  g.keys(flow::fast_keys() + s.text());
  std::vector<std::string> args = {"--frames", std::to_string(last), "--seed", "7"};
  for (long f : frames) {
    args.push_back("--state-at");
    args.push_back(std::to_string(f) + ":" + g.path("state-" + std::to_string(f) + ".json"));
  }
  auto r = g.run(args);
  EXPECT_EQ(r.status, 0) << r.err;
  Run out;
  for (long f : frames) out.at[f] = g.state_at(f);
  out.end = r.state;
  return out;
}

inline const Json& G(const Json& st) { return st["global"]; }
inline Json controller(const Json& st) { return flow::instance(st, "DarkController")["fields"]; }
inline double num(const Json& st, const std::string& global) { return G(st)[global].num(); }
inline double at(const Json& st, const std::string& global, size_t i) { return G(st)[global][i].num(); }

}  // namespace menu
