#pragma once
// The spell and item phase: each hero that chose a spell, SPARE or an item acts in party-slot
// order with its battle message; the next waits until the last one's delay has passed and its
// message is gone. Then the attack bar, or the victory when no monster is left.
#include <array>

#include "battle/battle_text.h"
#include "engine/instance.h"

namespace battle {

class SpellPhase : public eng::Instance, public BattleTextOwner {
  ENG_CLASS(SpellPhase, eng::Instance)
 public:
  static constexpr double kIdle = 5;          // frames before the first action
  static constexpr double kMessageWait = 90;  // the wait before an action sets its own

  void on_create() override;
  void on_alarm(int n) override;
  void on_step() override;
  void fields(eng::FieldSink& f) const override;

  std::array<double, 3> using_{}, gotspell{}, gotitem{};  // by party slot
  double spelltotal = 0;
  double char_ = 0;  // the next party slot to look at ("char")
  double castyet = 0, re_castyet = 0;
  double spelltimer = 0;
  double active = 0;
  eng::Id spellwriter = eng::noone;
  // spelltext's scope: the target of the message's action.
  double star = 0, cancelattack = 0;

 private:
  void start(size_t slot);
  void finish();
};

}  // namespace battle
