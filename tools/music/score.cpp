/*
 * Turns score text into notes, and notes into a seamless stereo loop. Parsing keeps each pattern
 * as lists of step words until the whole text is read, then lays the patterns end to end in song
 * order and gives each note its absolute step. Song lines may therefore stand before the patterns
 * they name, but an instrument must be defined before a pattern line uses it. Everything passes on
 * through the Score: inverting rewrites its keys in place, and rendering only reads it, so an
 * inversion must come first.
 */
#include "tools/music/score.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>

namespace music {
namespace {

std::vector<std::string> words(const std::string& s) {
  std::stringstream ss(s);
  std::vector<std::string> out;
  std::string w;
  while (ss >> w) out.push_back(w);
  return out;
}

std::string trim(const std::string& s) {
  size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return "";
  size_t b = s.find_last_not_of(" \t\r");
  return s.substr(a, b - a + 1);
}

// The whole word must be a number: "12x" leaves `end` on the "x" and is refused. `v` is
// overwritten even when the result is false.
bool positive_int(const std::string& s, long& v) {
  char* end = nullptr;
  v = std::strtol(s.c_str(), &end, 10);
  return !s.empty() && *end == 0 && v > 0;
}

// The finiteness test is needed because strtod also accepts words such as "inf" and "nan".
bool number(const std::string& s, double& v) {
  char* end = nullptr;
  v = std::strtod(s.c_str(), &end);
  return !s.empty() && *end == 0 && std::isfinite(v);
}

// "C4" -> 60, "F#3" -> 54, "Bb2" -> 46; -1 when not a note.
int key_of(const std::string& s) {
  // Semitones above C within an octave, indexed from the letter A.
  static const int base[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (s.size() < 2 || s[0] < 'A' || s[0] > 'G') return -1;
  int k = base[s[0] - 'A'];
  size_t i = 1;
  if (s[i] == '#') k += 1, ++i;
  else if (s[i] == 'b') k -= 1, ++i;
  if (i >= s.size()) return -1;
  long oct = 0;
  char* end = nullptr;
  oct = std::strtol(s.c_str() + i, &end, 10);
  if (*end != 0 || oct < 0 || oct > 9) return -1;
  // For "Bb2" the base 11 drops to 10, and (2 + 1) * 12 + 10 gives 46. The lowest result is 11,
  // from "Cb0", so -1 can't be mistaken for a key.
  return static_cast<int>((oct + 1) * 12 + k);
}

// Expands "( ... )*N" groups and drops "|"; `in` has "(" and ")*N" as words of their own.
bool expand(const std::vector<std::string>& in, size_t& i, std::vector<std::string>& out, bool inner,
            std::string& error) {
  // `i` is shared with the recursive calls: a nested call consumes words up to and including its
  // closing one, and the caller carries on right after it. Nested groups are thus already flat
  // when the outer one repeats them.
  while (i < in.size()) {
    const std::string& w = in[i++];
    if (w == "|") continue;
    if (w == "(") {
      std::vector<std::string> group;
      if (!expand(in, i, group, true, error)) return false;
      const std::string& close = in[i - 1];  // the ")*N" that ended the group
      long n = 1;
      // A plain ")" leaves n at 1, so the group is copied once.
      if (close != ")" && (close.size() < 3 || close[1] != '*' || !positive_int(close.substr(2), n))) {
        error = "bad repeat '" + close + "'";
        return false;
      }
      for (long k = 0; k < n; ++k) out.insert(out.end(), group.begin(), group.end());
    } else if (w[0] == ')') {
      if (inner) return true;
      error = "')' without '('";
      return false;
    } else {
      out.push_back(w);
    }
  }
  if (inner) {
    error = "'(' without ')'";
    return false;
  }
  return true;
}

// Words of a pattern line, with "(" and ")*N" set apart however they were written.
std::vector<std::string> step_words(const std::string& s) {
  // No space is added after ")", so that a repeat count stays attached: "(C4 -)*2" becomes "(",
  // "C4", "-", ")*2", and expands to C4 - C4 -.
  std::string spaced;
  for (char c : s) {
    if (c == '(') spaced += " ( ";
    else if (c == ')') spaced += " )";
    else spaced += c;
  }
  return words(spaced);
}

// A comment starts with a "#" that begins a word; inside a word "#" is a sharp.
std::string strip_comment(const std::string& s) {
  for (size_t i = 0; i < s.size(); ++i)
    if (s[i] == '#' && (i == 0 || s[i - 1] == ' ' || s[i - 1] == '\t')) return s.substr(0, i);
  return s;
}

// One instrument's part in a pattern: `inst` indexes Score::insts, and `steps` holds one word per
// step with the groups already expanded.
struct Line {
  int inst;
  std::vector<std::string> steps;
};
using Pattern = std::vector<Line>;

// Turns one pattern line into notes starting at `at`.
bool line_notes(const Score& s, const Line& l, long at, std::vector<Note>& out, std::string& error) {
  long open = -1;  // index in `out` of the note a "-" extends
  for (size_t k = 0; k < l.steps.size(); ++k) {
    std::string w = l.steps[k];
    if (w == "-") {
      // In "C4 - - ." the two dashes add two steps to the C4. A dash after a rest or at the start
      // of a line has no open note and stays silent, so a note can't be held over from the
      // previous pattern.
      if (open >= 0) ++out[static_cast<size_t>(open)].steps;
      continue;
    }
    open = -1;
    if (w == ".") continue;
    double vel = 1;
    // The accent is cut off before the word is read as a hit or a note. It combines with the
    // capital hit: "X!" gets 1.3 * 1.3 = 1.69.
    if (w.back() == '!') vel = 1.3, w.pop_back();
    else if (w.back() == '?') vel = 0.55, w.pop_back();
    Note n;
    n.inst = l.inst;
    n.step = at + static_cast<long>(k);
    n.vel = vel;
    if (w == "x" || w == "X") {
      if (w == "X") n.vel *= 1.3;
    } else {
      // A chord is one note with several keys: "C4+E4+G4" gives 60, 64 and 67, sharing one start,
      // length and velocity.
      std::stringstream parts(w);
      std::string p;
      while (std::getline(parts, p, '+')) {
        int key = key_of(p);
        if (key < 0) {
          error = "'" + l.steps[k] + "' is not a note";
          return false;
        }
        n.keys.push_back(key);
      }
    }
    if (!s.insts[l.inst].drum && n.keys.empty()) {
      error = "a hit on the pitched instrument " + s.insts[l.inst].name;
      return false;
    }
    out.push_back(n);
    // An index is kept, not a pointer, because a later push_back may move the notes.
    open = static_cast<long>(out.size()) - 1;
  }
  return true;
}

}  // namespace

bool parse_score(const std::string& text, Score& out, std::string& error) {
  out = Score{};
  std::map<std::string, Pattern> patterns;
  std::map<std::string, int> inst_by_name;
  std::vector<std::string> song;
  std::stringstream in(text);
  std::string raw;
  int lineno = 0;
  // Non-null while inside a pattern, where lines are read as instrument parts until "end". It
  // points into `patterns`, and std::map does not move its elements.
  Pattern* current = nullptr;
  auto fail = [&](const std::string& why) {
    error = "line " + std::to_string(lineno) + ": " + why;
    return false;
  };
  while (std::getline(in, raw)) {
    ++lineno;
    std::string line = trim(strip_comment(raw));
    if (line.empty()) continue;
    auto w = words(line);
    if (current) {
      if (w[0] == "end") {
        current = nullptr;
        continue;
      }
      size_t colon = line.find(':');
      if (colon == std::string::npos) return fail("expected 'instrument: steps' or 'end'");
      std::string name = trim(line.substr(0, colon));
      auto it = inst_by_name.find(name);
      if (it == inst_by_name.end()) return fail("unknown instrument '" + name + "'");
      auto ws = step_words(line.substr(colon + 1));
      Line l{it->second, {}};
      size_t i = 0;
      std::string err;
      if (!expand(ws, i, l.steps, false, err)) return fail(err);
      current->push_back(l);
      continue;
    }
    const std::string& cmd = w[0];
    double v = 0;
    if (cmd == "bpm" || cmd == "gain") {
      if (w.size() != 2 || !number(w[1], v) || v <= 0) return fail("'" + cmd + "' needs a positive number");
      (cmd == "bpm" ? out.bpm : out.gain) = v;
    } else if (cmd == "div") {
      long d = 0;
      if (w.size() != 2 || !positive_int(w[1], d)) return fail("'div' needs a whole number");
      out.div = static_cast<int>(d);
    } else if (cmd == "echo") {
      // Feedback must stay below 1 so that each repeat is weaker than the one before; at 1 or more
      // the echo would not die away.
      if (w.size() != 4 || !number(w[1], out.echo_delay) || !number(w[2], out.echo_feedback) ||
          !number(w[3], out.echo_mix) || out.echo_delay <= 0 || out.echo_feedback < 0 || out.echo_feedback >= 1)
        return fail("'echo' needs delay, feedback (below 1) and level");
    } else if (cmd == "inst") {
      size_t colon = line.find(':');
      if (colon == std::string::npos || w.size() < 2) return fail("'inst NAME [options] : recipe'");
      Instrument ins;
      auto head = words(line.substr(0, colon));
      ins.name = head[1];
      // The values of "pan=" and "gain=" are stored by number() inside the conditions, which is
      // why those branches are empty.
      for (size_t i = 2; i < head.size(); ++i) {
        const std::string& o = head[i];
        if (o == "drum") ins.drum = true;
        else if (o.rfind("pan=", 0) == 0 && number(o.substr(4), ins.pan)) {
        } else if (o.rfind("gain=", 0) == 0 && number(o.substr(5), ins.gain)) {
        } else return fail("bad instrument option '" + o + "'");
      }
      std::string recipe = line.substr(colon + 1);
      if (!ins.drum) {
        // Pitched layers start at the note's own frequency unless they say otherwise.
        std::string with_f;
        std::stringstream layers(recipe);
        std::string layer;
        while (std::getline(layers, layer, '|')) {
          auto lw = words(layer);
          if (lw.empty()) continue;
          std::string rest = trim(layer);
          // "f=1" goes in right after the first word of each layer: "w x=2 | y" becomes "w f=1 x=2
          // | y f=1". Rendering multiplies this value by the note's frequency, so 1 means the
          // note's own pitch and 2 an octave above.
          rest = rest.substr(lw[0].size());
          with_f += (with_f.empty() ? "" : " | ") + lw[0] + " f=1" + rest;
        }
        recipe = with_f;
      }
      std::string err;
      if (!eng::synth_parse(recipe, ins.layers, err)) return fail(err);
      if (inst_by_name.count(ins.name)) return fail("instrument '" + ins.name + "' twice");
      // The index is taken before the push_back, so it is the position the instrument is about to
      // get.
      inst_by_name[ins.name] = static_cast<int>(out.insts.size());
      out.insts.push_back(ins);
    } else if (cmd == "pattern") {
      if (w.size() != 2) return fail("'pattern NAME'");
      if (patterns.count(w[1])) return fail("pattern '" + w[1] + "' twice");
      current = &patterns[w[1]];
    } else if (cmd == "song") {
      // Several song lines add up, and "A*2 B" appends A, A, B. Whether the names exist is checked
      // only after the whole text is read.
      for (size_t i = 1; i < w.size(); ++i) {
        std::string name = w[i];
        long n = 1;
        size_t star = name.find('*');
        if (star != std::string::npos) {
          if (!positive_int(name.substr(star + 1), n)) return fail("bad repeat '" + name + "'");
          name = name.substr(0, star);
        }
        for (long k = 0; k < n; ++k) song.push_back(name);
      }
    } else {
      return fail("unknown word '" + cmd + "'");
    }
  }
  if (current) return fail("pattern without 'end'");
  if (song.empty()) return fail("no song");
  long at = 0;
  for (const std::string& name : song) {
    auto it = patterns.find(name);
    if (it == patterns.end()) return fail("song names unknown pattern '" + name + "'");
    // A pattern lasts as long as its longest line: with lines of 16 and 8 steps the next pattern
    // starts 16 steps later, and the shorter line is silent for the last 8.
    size_t len = 0;
    for (const Line& l : it->second) {
      len = std::max(len, l.steps.size());
      std::string err;
      if (!line_notes(out, l, at, out.notes, err)) return fail("pattern " + name + ": " + err);
    }
    at += static_cast<long>(len);
  }
  out.steps = at;
  if (out.steps == 0) return fail("the song is empty");
  return true;
}

// Mirrors each pitched instrument within its own range, so its lowest and highest keys swap and
// the range stays the same: 60, 64, 67 become 67, 63, 60. Drums are left alone.
void invert(Score& s) {
  for (size_t i = 0; i < s.insts.size(); ++i) {
    if (s.insts[i].drum) continue;
    int lo = 1000, hi = -1000;
    for (const Note& n : s.notes)
      if (n.inst == static_cast<int>(i))
        for (int k : n.keys) lo = std::min(lo, k), hi = std::max(hi, k);
    for (Note& n : s.notes)
      if (n.inst == static_cast<int>(i))
        for (int& k : n.keys) k = lo + hi - k;
  }
}

std::vector<float> render(const Score& s, int rate) {
  double step_s = s.step_seconds();
  size_t loop = static_cast<size_t>(std::llround(static_cast<double>(s.steps) * step_s * rate));
  std::vector<float> out(loop * 2, 0.f);
  if (loop == 0) return out;
  std::vector<float> mono;
  for (size_t i = 0; i < s.insts.size(); ++i) {
    const Instrument& ins = s.insts[i];
    mono.assign(loop, 0.f);
    std::vector<float> voice;
    for (const Note& n : s.notes) {
      if (n.inst != static_cast<int>(i)) continue;
      // Each start is rounded from the full step count, so rounding errors don't pile up. With
      // steps of 0.125 s at 44100 Hz, step 3 starts at frame 16538, where three rounded steps of
      // 5513 would give 16539.
      size_t start = static_cast<size_t>(std::llround(static_cast<double>(n.step) * step_s * rate));
      double dur = static_cast<double>(n.steps) * step_s;
      std::vector<int> keys = n.keys.empty() ? std::vector<int>{-1} : n.keys;
      for (int key : keys) {
        // Equal temperament around key 69 at 440 Hz; key 60 comes out near 261.6 Hz.
        double hz = key < 0 ? 1 : 440.0 * std::pow(2.0, (key - 69) / 12.0);
        voice.clear();
        // The layer is taken by copy, since the scaling below must not carry over to the next
        // note. Only pitched layers follow the note's frequency and held length; a drum keeps
        // those of its recipe, however many dashes follow the hit.
        for (eng::SynthLayer l : ins.layers) {
          if (!ins.drum) {
            l.f *= hz;
            if (l.to > 0) l.to *= hz;
            l.len = dur + l.r;
          }
          l.vol *= n.vel * ins.gain;
          eng::synth_add(l, voice, rate, 0);
        }
        // Fold what rings past the loop's end onto its start.
        for (size_t k = 0; k < voice.size(); ++k) mono[(start + k) % loop] += voice[k];
      }
    }
    // Constant-power panning: the squares of the two gains always sum to 2. In the centre both are
    // 1; at pan -1 the left is about 1.41 and the right 0.
    double angle = (std::clamp(ins.pan, -1.0, 1.0) + 1) * 0.25 * M_PI;
    float gl = static_cast<float>(std::cos(angle) * M_SQRT2), gr = static_cast<float>(std::sin(angle) * M_SQRT2);
    for (size_t k = 0; k < loop; ++k) {
      out[2 * k] += mono[k] * gl;
      out[2 * k + 1] += mono[k] * gr;
    }
  }
  if (s.echo_mix > 0) {
    // A feedback echo run round the loop until it settles, so it too is seamless; the two
    // sides take turns (ping-pong).
    size_t d = std::max<size_t>(1, static_cast<size_t>(std::llround(s.echo_delay * rate)));
    // The echo is built apart from `out`, so every pass reads the same dry signal. The first pass
    // finds nothing yet in `wet` at the loop's end; later passes carry that tail round to the
    // start.
    std::vector<float> wet(loop * 2, 0.f);
    for (int pass = 0; pass < 6; ++pass)
      for (size_t k = 0; k < loop; ++k) {
        // The frame d earlier, wrapped round the loop. Reducing d first keeps the unsigned sum
        // from going below zero when the delay exceeds the loop: with loop 100, d 130 and k 10 it
        // gives 80.
        size_t j = (k + loop - d % loop) % loop;
        wet[2 * k] = static_cast<float>(s.echo_feedback * (out[2 * j + 1] + wet[2 * j + 1]));
        wet[2 * k + 1] = static_cast<float>(s.echo_feedback * (out[2 * j] + wet[2 * j]));
      }
    for (size_t k = 0; k < loop * 2; ++k) out[k] += static_cast<float>(s.echo_mix) * wet[k];
  }
  // The loudest sample is scaled to the score's gain: a peak of 2.5 with gain 0.9 multiplies
  // everything by 0.36. Instrument gains therefore set only the balance between parts. A silent
  // loop is left as it is, which avoids dividing by zero.
  float peak = 0;
  for (float v : out) peak = std::max(peak, std::fabs(v));
  if (peak > 0) {
    float g = static_cast<float>(s.gain) / peak;
    for (float& v : out) v *= g;
  }
  return out;
}

}  // namespace music
