#pragma once
// The fight's cut-scene script, from the moment the battle room opens to the restart: the
// pre-fight music, the party walking in, the boss's greeting with the falling scythes, the
// hand-over to the battle, the farewell, the reward and the fade back to the setup room.
// Backspace gives the fight up from its 31st frame on. Until the battle starts the event is
// itself drawn as the boss.
#include <array>

#include "core/catalogue/fields.h"
#include "core/effects/spawned.h"
#include "engine/instance.h"

namespace boss {

class JokerBattleEvent : public eng::Instance, public core::CatalogueFields, public core::SpawnedEffects {
  ENG_CLASS(JokerBattleEvent, eng::Instance)
 public:
  static constexpr int kBackspace = 8;
  static constexpr double kStopped = -999;  // the dog's sad ending has taken over

  void on_create() override;
  void on_alarm(int n) override;
  void on_step() override;
  void fields(eng::FieldSink& f) const override;

  double con = 1;
  double quick = 0;
  double bulcon = 0, bultimer = 0;
  double prejoker_volume = 0;
  double exit_buffer = 30;
  std::array<eng::Id, 3> c{eng::noone, eng::noone, eng::noone};  // props k, s, r
  std::array<eng::Id, 2> sbul{eng::noone, eng::noone};
  double smax = 2;
  double jlaugh = -1;

 private:
  eng::Instance* prop(int i) const;
  void wait(double next, double frames);  // con = next, then timer 4
  void intro_walk_in();                   // con 1
  void intro_leap_back();                 // con 12
  void intro_stances();                   // con 15.1
  void battle_start();                    // con 23
  void battle_wait();                     // con 28
  void after_battle();                    // con 30
  void reward();                          // con 33
  void solo_cut_down();                   // con 100 to 108
  void solo_revive();                     // con 200 to 208
  void falling_scythes();
  void exit_leap();
  void give_up();
};

}  // namespace boss
