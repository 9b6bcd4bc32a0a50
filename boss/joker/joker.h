#pragma once
// The boss: it fills its monster slot, speaks a line of its turn script each enemy phase,
// picks the attack and makes it through one generator, answers the acts of the first hero,
// reacts to hits and ends in a defeat or a spare. Its body (JokerBody) draws it.
#include <array>
#include <optional>

#include "battle/base/families.h"
#include "battle/battle_text.h"
#include "battle/soul/balloon.h"
#include "core/effects/spawned.h"
#include "core/globals.h"

namespace boss {

class JokerBody;

class Joker : public battle::MonsterParent,
              public battle::BlconOwner,
              public battle::BattleTextOwner,
              public core::SpawnedEffects {
  ENG_CLASS(Joker, battle::MonsterParent)
 public:
  static constexpr double kTalkMax = 90;
  static constexpr double kTalkSkipAfter = 15;
  static constexpr double kHoldFrames = 12;  // the attack is made in this frame of the bullet phase
  static constexpr double kHeldTimer = 120;
  static constexpr double kDefaultLength = 240;

  void on_create() override;
  void on_step() override;
  void on_draw() override;
  void on_user(int n) override;
  void fields(eng::FieldSink& f) const override;

  // Act results (the first hero's ACT), run every step while `myfight` is 3.
  void act_results();

  double jturn = 0, jattack = 0, turns = 0, chaosdance = 0;
  double pirouette = 0, pirouettecounter = 0, hypnosiscounter = 0;
  double pfactor = 1;
  double reminvc = 0;
  std::array<double, core::kHeroes> remmaxhp{};
  double rtimer = 0;
  double mytarget = 3, target = 3;
  double actcon = 0;
  double star = 0;  // the party slot a single heal goes to
  double burstnoise = 0, beepnoise = 0;
  eng::Id body = eng::noone;

  JokerBody* body_instance() const;
  // `myself` as an index of the monster arrays, or none when it names no monster slot.
  std::optional<size_t> monster_slot() const;

 private:
  void talk_start();
  void talk_wait();
  void bullet_phase();
  void choose_attack();
  void make_attack();   // user event 5
  void monstersetup();  // user event 12's stats and act table
  void end_fight();     // user event 10
  void hit_reaction();
  void draw_highlight();
};

}  // namespace boss
