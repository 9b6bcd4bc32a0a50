#pragma once
// Whole fights the benchmarks replay: key scripts and stats files for a play folder.
#include <string>

namespace bench {

// Every hero made unbreakable, so a fight runs through the boss's whole script, the finale
// included, to the kill.
inline const char* unbreakable_heroes() {
  return "[Tarn_Stats]\ntarn_hp_=99999\ntarn_maxhp_=99999\n[Wenda_Stats]\nwenda_hp_=99999\nwenda_maxhp_=99999\n"
         "[Oberin_Stats]\noberin_hp_=99999\noberin_maxhp_=99999\n";
}

// From the setup room (--room room_DARKempty): hard mode switched on in the party menu's mode
// page, the fight started, then FIGHT for every hero every turn and every text confirmed (Z
// every sixth frame), the soul left where it starts. With unbreakable heroes and seed 1 the
// densest attack (48) runs about frames 11,290-11,560 and the finale (77) follows it.
inline std::string hard_fight_keys(long frames) {
  std::string k =
      "61 tap C\n81 tap Right\n91 tap Right\n101 tap Right\n111 tap Right\n121 tap Z\n131 tap Down\n141 tap Z\n"
      "151 tap X\n161 tap X\n171 down Backspace\n173 up Backspace\n";
  for (long f = 241; f < frames; f += 6) k += std::to_string(f) + " tap Z\n";
  return k;
}

}  // namespace bench
