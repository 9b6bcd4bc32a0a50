#pragma once
// The fight's music by mode: the pre-fight song with its levels, and the battle song with the
// two variants chaos mode plays beside it.
namespace boss {

struct PrefightMusic {
  const char* file;
  double volume, pitch;              // while the intro plays
  double fade_to;                    // the level the intro's fade-in stops at
  double after_volume, after_pitch;  // for the farewell
};
struct BattleMusic {
  const char* main;
  const char* reversed;
  const char* upsidedown;
};

// The current mode's; dog mode wins over skeleton mode.
const PrefightMusic& prefight_music();
const BattleMusic& battle_music();

// The boss's voices and the skeleton's back at pitch 1.
void voice_pitches_reset();

}  // namespace boss
