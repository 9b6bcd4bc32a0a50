#pragma once
// What the boss says at each position of its turn script, in every look, and the flavour line
// the next command menu shows.
#include <string>

namespace boss {

// The line for script position `jturn` in the current mode, with the voice it plays and the
// change it makes to the body. Positions 4, 9, 14 and 19 on draw a random line.
struct SpokenLine {
  std::string text;
  double voice = -1;      // a boss voice played with snd_play; -1 none
  double dogvoice = -1;   // a dog clip played once (snd_play_single); -1 none
  double condition = -1;  // the body's new `condition`; -1 unchanged
  double dancelv = -1;    // the body's new `dancelv`; -1 unchanged
};
SpokenLine line_for(double jturn);

// The flavour line after the script advanced to `jturn`; `dancelv` is the body's pose and
// `tired` whether the boss is tired.
std::string flavour_line(double jturn, double dancelv, bool tired);

// The boss's name in the flavour and act texts of the current mode: 佐博, 古斯克 or 维恩.
const char* short_name();

}  // namespace boss
