#pragma once
// The generator's pattern table: for each attack type its interval (normal and hard), the
// soul speed it holds, the turn length below which it stops, and what one spawn makes.
class DBulletController;

namespace boss {

struct Pattern {
  int type;
  double every, every_hard;                // frames between spawns
  double wspeed, wspeed_hard;              // the soul's speed each frame; 0 leaves it
  double while_turntimer;                  // spawns only while `turntimer` is at least this; 0 always
  bool (*once)(const DBulletController&);  // a one-shot pattern's "already made"
  void (*spawn)(DBulletController&);
};

// The row of a type, or nullptr for a type the boss never uses (the generator idles).
const Pattern* pattern_of(double type);
// Every Heart's walking speed.
void set_soul_speed(double wspeed);
// Type 25, which runs whether or not the boss has finished setting the generator up.
void side_spades(DBulletController& gen);

}  // namespace boss
