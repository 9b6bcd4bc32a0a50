#pragma once
// The one controller of a battle: it resets the battle state and creates the monsters and
// hero actors, then every frame runs the command menus, plays the one-shot sounds, counts the
// bullet phase down and sweeps the arena at its end, carries out the victory, and draws the
// bottom panel.
#include <array>
#include <string>

#include "battle/battle_text.h"
#include "battle/panel/panel_state.h"
#include "core/catalogue/fields.h"
#include "core/globals.h"
#include "engine/instance.h"

namespace battle {

class BattleController : public eng::Instance, public core::CatalogueFields, public BattleTextOwner, public PanelState {
  ENG_CLASS(BattleController, eng::Instance)
 public:
  static constexpr double kDepth = 5;  // in front of a message sent behind the panel (10), behind one in front (3)
  static constexpr double kSweepDelay = 15;  // frames from the sweep to the next turn
  static constexpr double kPanelHeight = 152;

  void on_create() override;
  void on_alarm(int n) override;
  void on_step() override;
  void on_draw() override;
  void fields(eng::FieldSink& f) const override;

  double victory = 0, victoried = 0, victortimer = 0, skipvictory = 0;
  eng::Id lastbattlewriter = eng::noone;
  double reset = 0;
  double movenoise = 0, selnoise = 0, grazenoise = 0, damagenoise = 0;
  // The party panel's own state (PanelState) lives here too: party, colours, the slide `bp`.
  double intro = 1, bpy = kPanelHeight;
  double lbuffer = 0, rbuffer = 0, onebuffer = 0, twobuffer = 0;
  std::array<std::array<double, core::kListSlots>, core::kParty> tempitem{};  // item column per party slot
  // The catalogue texts of the item columns, [column][entry].
  std::array<std::array<std::string, 12>, core::kParty> tempitemnameb, tempitemdescb;
  std::array<std::array<double, 12>, core::kParty> tempitemvalue{}, tempitemusable{};

 private:
  void start_music();
  void reset_monster_slots();
  void create_monsters();
  void create_heroes();
  void start_victory();
  void wait_victory();
  void play_requests();
  void count_bullet_phase();
  void sweep();
  void slide_panel();
};

// The battle's hero colours, by hero id - 1: cyan, magenta, green.

}  // namespace battle
