#pragma once
// A hero's battle actor. The three hero classes add nothing but their pictures and frame
// counts, chosen at creation; HeroParent runs every pose, the FIGHT strike (timer 1) and the
// cast (timer 4). Its pose machine and drawing live in its Draw handler, so they run once per
// drawn frame.
#include "core/effects/spawned.h"
#include "engine/instance.h"

namespace battle {

// Pictures and frame counts of one hero, by pose.
struct HeroLook {
  const char* normal;
  const char* idle;
  const char* actready;
  const char* act;
  const char* hurt;
  const char* defend;
  const char* attackready;
  const char* attack;
  const char* item;
  const char* itemready;
  const char* spellready;
  const char* spell;
  const char* defeat;
  const char* defeat_hard;
  const char* victory;
  double attackframes, itemframes, defendframes, actframes, actreturnframes, spellframes;
  double attackspeed;
  double mywidth, myheight;
  double swing_pitch;  // pitch of the swing sound
  const char* slash;   // the slash's picture; nullptr keeps the slash's own
  bool heavy;          // a heavy hit: its sound and a screen shake
};

class HeroParent : public eng::Instance, public core::SpawnedEffects {
  ENG_CLASS(HeroParent, eng::Instance)
 public:
  // Pose machine values of `state`.
  static constexpr double kIdle = 0, kAttack = 1, kSpell = 2, kItem = 4, kAct = 6, kVictory = 7;
  static constexpr double kPerfect = 150;  // a bolt pressed dead on

  void on_create() override;
  void on_alarm(int n) override;
  void on_draw() override;
  void fields(eng::FieldSink& f) const override;

  double myself = 0;  // party slot
  double char_ = 0;   // hero id ("char")
  double state = 0;
  double points = 0;  // attack-bar score of this hero's bolt
  double attacktimer = 0, attacked = 0, itemed = 0;
  double hurt = 0, hurttimer = 0, hurtindex = 0;
  double flash = 0, becomeflash = 0, fsiner = 0;
  double siner = 0, acttimer = 0, defendtimer = 0, victoryanim = 0;
  double combatdarken = 1, darkify = 0, darkentimer = 0;
  double tu = 0;  // popup numbers already shown over this hero this turn
  double specdraw = 0;
  double is_auto_wenda = 0;
  double cancelattack = 0, dm = 0, damage = 0, attack = 0;
  // The cast's scope: the action id, the caster's party slot, its target (a monster slot for
  // enemy spells and SPARE, a party slot for heals and items), the heal and the animation.
  double spell = 0, caster = 0, star = 0, healnum = 0, anim = 0;
  double mywidth = 0, myheight = 0;

  int normalsprite = -1, idlesprite = -1, actreadysprite = -1, actsprite = -1, hurtsprite = -1;
  int defendsprite = -1, attackreadysprite = -1, attacksprite = -1, itemsprite = -1;
  int itemreadysprite = -1, spellreadysprite = -1, spellsprite = -1, defeatsprite = -1;
  int victorysprite = -1;
  double attackframes = 0, itemframes = 0, defendframes = 0, actframes = 0, actreturnframes = 0;
  double spellframes = 0, victoryframes = 0, attackspeed = 0;
  const HeroLook* look = nullptr;  // chosen by the class at creation

 private:
  void strike();  // timer 1
  void cast();    // timer 4
  void start_swing();
  void run_poses(int& spr, double& frame);
  void draw_hurt();
  void draw_marks(int spr, double frame);
};

class HeroTarn : public HeroParent {
  ENG_CLASS(HeroTarn, HeroParent)
};

class HeroWenda : public HeroParent {
  ENG_CLASS(HeroWenda, HeroParent)
};

class HeroOberin : public HeroParent {
  ENG_CLASS(HeroOberin, HeroParent)
};

}  // namespace battle
