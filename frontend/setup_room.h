#pragma once
// The setup room's controller: music fading in, a hue-cycling background, and Backspace (once
// the entry lock has run out and the party menu is on its top bar) to leave for the fight.
#include "engine/instance.h"

namespace frontend {

class SetupRoom : public eng::Instance {
  ENG_CLASS(SetupRoom, eng::Instance)
 public:
  static constexpr double kEntryLock = 15;  // frames before Backspace counts
  static constexpr double kLeaveWait = 60;  // frames from Backspace to the battle room
  static constexpr double kLevel = 1.15;    // the music's level once faded in
  static constexpr double kLevelStep = 0.02;

  double done = 0;  // 0 waiting, 1 leave requested, 2 fading out, 3 leave now
  double done_buffer = kEntryLock;
  double hue = 0;
  double mus = -1;  // the music stream
  double vol = 0;

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void fields(eng::FieldSink& f) const override;
};

// The rare departure to the monologue room: after the first fight of the run, one draw of a
// whole number 0..100 that comes out 100. Draws nothing before the first fight.
bool setup_room_departs_to_unused();

}  // namespace frontend
