#pragma once
// A small synthesizer: sound recipes written as text, rendered into mono sample frames.
//
// A recipe is one or more layers separated by "|"; the layers are added. A layer is a wave
// name followed by key=value settings:
//
//   sine | square | saw | tri | noise      the oscillator (noise: white, or low-passed by lp)
//   f=440        frequency in Hz at the start          to=880   frequency at the end (slide)
//   len=0.2      length in seconds, release included    at=0     start offset in seconds
//   a=0.005      attack  d=0.05 decay  s=0.6 sustain level  r=0.05 release (all seconds)
//   vol=0.5      peak gain                               duty=0.5 square's high fraction
//   vib=6:0.3    vibrato rate in Hz : depth in semitones
//   lp=2000      one-pole low-pass cutoff in Hz          hp=200   one-pole high-pass cutoff
//   detune=8     a second oscillator this many cents up, mixed in at half gain
//   crush=8      keep only this many levels per unit (a grainy voice)
//
// The envelope rises over `a`, falls over `d` to `s`, holds until len - r, then falls to 0
// over `r`. A slide is exponential from f to `to` over the whole length. Recipes render the
// same samples on every machine: noise comes from a fixed-seed generator per layer.
#include <memory>
#include <string>
#include <vector>

namespace eng {

struct SynthLayer {
  enum Wave { sine, square, saw, tri, noise } wave = sine;
  double f = 440, to = -1;  // to < 0: no slide
  double len = 0.2, at = 0;
  double a = 0.005, d = 0, s = 1, r = 0.05;
  double vol = 0.5, duty = 0.5;
  double vib_rate = 0, vib_depth = 0;
  double lp = 0, hp = 0;
  double detune = 0;
  double crush = 0;
  unsigned seed = 1;
};

// Parses a recipe; false with a message naming the bad word on error.
bool synth_parse(const std::string& recipe, std::vector<SynthLayer>& out, std::string& error);
// Adds one layer into `out` (mono frames at `rate`), starting at frame `offset` + its `at`;
// grows `out` as needed.
void synth_add(const SynthLayer& l, std::vector<float>& out, int rate, size_t offset = 0);
// Renders a whole recipe; empty with a message on a parse error.
std::vector<float> synth_render(const std::string& recipe, int rate, std::string& error);

// The same on worker threads, so start-up goes on while the sounds are made: the recipe is
// parsed at once (false with a message, `out` left empty, on an error) and `out` is filled
// later with exactly what synth_render() gives. Nothing may read `out` before synth_wait().
bool synth_render_later(const std::string& recipe, int rate, std::shared_ptr<std::vector<float>> out,
                        std::string& error);
// Returns when everything queued is rendered; the workers are gone by then.
void synth_wait();
// Something queued is not rendered yet.
bool synth_pending();

}  // namespace eng
