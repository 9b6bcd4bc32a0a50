#pragma once
// The boss's clone: it pops up beside the box, poses, throws at the soul on its 13th step and
// leaves from its 22nd, shrinking away (or, in hard mode, dashing off sideways). It carries
// the bullet values so it can be grazed, and never hurts.
#include "battle/base/families.h"

namespace boss {

class JokerTeleport : public battle::BulletParent {
  ENG_CLASS(JokerTeleport, battle::BulletParent)
 public:
  static constexpr double kTeleportSound = 23;
  static constexpr const char* kVoice = "snd_joker_oh";  // the boss's own voice, by name
  static constexpr double kDogVoice = 111;
  static constexpr double kThrowAt = 8;  // pose frames before the throw
  static constexpr double kHold = 10;    // frames from the throw to the leaving

  void on_create() override;
  void on_step() override;
  void fields(eng::FieldSink& f) const override;

  double type = 0;  // 0 one diamond, 1 a fan, other values nothing; 3 and up also silent
  double con = 0;   // 0 appear, 1 pose, 2 hold, 4 leave
  double timer = 0;
  double sndcon = 0;
  double side_go = 0;  // hard-mode exit: 0 right, 1 left
  double hsp = 0;

 private:
  void pose();
  void throw_at_soul();
  void leave();
};

}  // namespace boss
