#pragma once
// The fun-mode powers' animations. Each hides the hero or heroes that carry it out, plays its
// moves, hurts the monster at the moment of impact and brings the heroes back.
#include "battle/spells/spell_anim.h"

namespace boss {

// A shake of the whole view, that strength both ways (0: the shake's own).
void shake_screen(double strength);

// The common moves of the family.
class PowerAnim : public battle::SpellAnim {
  ENG_CLASS(PowerAnim, battle::SpellAnim)
 public:
  void fields(eng::FieldSink& f) const override;
  double t = 0;

 protected:
  // The blow lands: the damage number at its base height, then the damage; `noise` also asks
  // the controller for the hit sound.
  void impact(bool noise) const;
  // The hit slash at the monster's anchor; at its own depth unless one is given.
  void slash(const char* sprite) const;
  void slash(const char* sprite, double depth) const;
  double anchor_x() const;
  double anchor_y() const;
  // Ends the animation at once when the battle's exit has begun.
  bool gone_with_battle();
};

class OberinGunAnim : public PowerAnim {
  ENG_CLASS(OberinGunAnim, PowerAnim)
 public:
  static constexpr double kImpact = 15, kEnd = 45;
  void on_create() override;
  void on_step() override;
  void on_end_step() override { gone_with_battle(); }
  void on_animation_end() override;
};

class WendaHammerAnim : public PowerAnim {
  ENG_CLASS(WendaHammerAnim, PowerAnim)
 public:
  static constexpr double kEnd = 50;
  void on_create() override;
  void on_step() override;
  void on_end_step() override { gone_with_battle(); }
  void on_animation_end() override;
  void fields(eng::FieldSink& f) const override;
  double attacked = 0;
  double swing = 148;  // the swing sound's playing instance
};

class DogSpellAnim : public PowerAnim {
  ENG_CLASS(DogSpellAnim, PowerAnim)
 public:
  static constexpr double kStart = 30;
  void on_create() override;
  void on_step() override;
  void on_end_step() override { gone_with_battle(); }
  void fields(eng::FieldSink& f) const override;
  double active = 0, hsp = 10, accel = 2, hit = 0;
};

class OberinYeetAnim : public PowerAnim {
  ENG_CLASS(OberinYeetAnim, PowerAnim)
 public:
  void on_create() override;
  void on_step() override;
  void fields(eng::FieldSink& f) const override;
  double hit = 0, moving = 0;
  eng::Id marker = eng::noone;  // Wenda throwing
  eng::Id runner = eng::noone;  // Oberin coming back

 private:
  void fly();
};

class TntAnim : public PowerAnim {
  ENG_CLASS(TntAnim, PowerAnim)
 public:
  void on_create() override;
  void on_alarm(int n) override;
  void on_step() override;
  void fields(eng::FieldSink& f) const override;
  double con = 0;
  eng::Id marker = eng::noone;  // Wenda dashing out and throwing

 private:
  void tint(uint32_t colour) const;
};

// Every sprite named by the powers' moves.
struct PowerSprites {
  static constexpr const char* kGun = "spr_oberin_gun";
  static constexpr const char* kHammer = "spr_wenda_hammer";
  static constexpr const char* kDog = "spr_power_dog";
  static constexpr const char* kThrown = "spr_oberin_thrown";
  // Poses the heroes already have: Wenda's throw is her item throw, her dash her levelled
  // weapon, and Oberin comes back at his walk.
  static constexpr const char* kThrowing = "spr_wendab_item";
  static constexpr const char* kComingBack = "spr_oberinr";
  static constexpr const char* kDashing = "spr_wendab_attackready";
};

}  // namespace boss
