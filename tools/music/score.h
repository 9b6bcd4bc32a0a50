#pragma once
// The score format of the game's music (assets/music/*.txt): a tiny tracker.
//
//   # a comment (a "#" that begins a word; within a word it is a sharp)
//   bpm 96              beats per minute
//   div 4               steps per beat (4: a step is a sixteenth note)
//   gain 0.8            peak level the render is scaled to
//   echo 0.375 0.35 0.3 a feedback echo: delay in seconds, feedback, wet level
//   inst lead pan=-0.2 gain=0.9 : square duty=0.25 a=0.01 d=0.1 s=0.6 r=0.2 vol=0.5
//   inst kick drum : sine f=150 to=45 len=0.25 a=0.001 d=0.2 s=0 r=0.04 vol=0.9
//   pattern A
//   lead: E5 - G5 . | (C5 D5)*2 | C4+E4+G4 - - -
//   kick: (x . . .)*4
//   end
//   song A A B A*2
//
// An instrument is a synthesizer recipe (engine/audio_synth.h). For a pitched instrument
// each layer's f and to are multiples of the note's frequency (f=1 unless given) and a
// note's length is its steps plus the layer's release; a drum instrument ("drum") plays its
// recipe as written at every hit. In a pattern line each word is one step: a note (C4 is
// middle C, sharps "#", flats "b"), a chord of notes joined by "+", "x" a drum hit, "." a
// rest, "-" holding the note before; a "!" after a note or hit plays it louder, a "?"
// softer. "|" only helps the eye. "( ... )*N" repeats the words inside N times. Lines of
// one instrument may repeat in a pattern (their notes sound together). A pattern lasts as
// long as its longest line. The song plays its patterns in order, "A*2" twice.
//
// The render is a seamless loop: what rings past the end is folded onto the start.
#include <string>
#include <vector>

#include "engine/audio_synth.h"

namespace music {

struct Instrument {
  std::string name;
  bool drum = false;
  double pan = 0;  // -1 left to 1 right
  double gain = 1;
  std::vector<eng::SynthLayer> layers;
};

struct Note {
  int inst = 0;
  long step = 0;          // start, in steps from the song's start
  long steps = 1;         // length
  std::vector<int> keys;  // MIDI note numbers; empty for a drum hit
  double vel = 1;
};

struct Score {
  double bpm = 100;
  int div = 4;
  double gain = 0.8;
  double echo_delay = 0, echo_feedback = 0, echo_mix = 0;
  std::vector<Instrument> insts;
  std::vector<Note> notes;
  long steps = 0;  // the song's length
  double step_seconds() const { return 60.0 / bpm / div; }
};

// Parses a score; false with "line N: why" on error.
bool parse_score(const std::string& text, Score& out, std::string& error);

// Mirrors every pitched instrument's melody around the middle of its own range, so each
// keeps its register and every interval turns upside down.
void invert(Score& s);

// Renders the loop, interleaved stereo at `rate`, scaled to the score's peak level.
std::vector<float> render(const Score& s, int rate);

}  // namespace music
