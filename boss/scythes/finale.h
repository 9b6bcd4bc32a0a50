#pragma once
// The finale attack (generator type 77), run by the generator on each of its steps: the box
// goes, laser scythes rain onto the screen's columns, a clone of the boss comes for a last
// volley, a giant scythe descends under a rumble into a white-out, and the soul is set down in
// the middle before the phase ends.
#include "engine/instance.h"

namespace boss {

class DBulletController;

// What the finale keeps between the generator's steps (`made` and `special` are the
// generator's own).
struct FinaleState {
  double realtimer = 0;   // steps since the finale began
  double rank = 16;       // frames between rain scythes
  double prevmake = 0;    // column of the last one
  double chase = 0;       // scythes since the last aimed one
  double amount = 0;      // rain scythes made
  double jokertimer = 0;  // steps since the clone came
  double vol = 0;         // the rumble's level
  double rumble = 148;    // its playing instance
  double giantx = 0;      // where the giant scythe trembles about
  eng::Id strip = eng::noone, giant = eng::noone, whiteout = eng::noone;
};

// The finale's state in the generator's dump.
void finale_fields(const DBulletController& gen, eng::FieldSink& f);

void finale_step(DBulletController& gen);

}  // namespace boss
