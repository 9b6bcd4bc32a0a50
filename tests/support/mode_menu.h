#pragma once
// Switches game modes in the setup room as a player does, through --drive: the party menu's
// top bar to the MODE icon, the cursor to each row, confirm, cancel back to the top bar, then
// Backspace into the fight.
//
//   testsupport::ModeMenu menu(d);
//   ASSERT_TRUE(menu.switch_on({ModeMenu::chaos, ModeMenu::skeleton}));
//   ASSERT_TRUE(menu.start_fight());   // the battle room runs
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "tests/support/drive.h"

namespace testsupport {

class ModeMenu {
 public:
  // The MODE page's rows, top to bottom; the skeleton row is hidden above the first.
  enum Row { solo, hard, chaos, speedrun, fun, double_speed, triple, dog, skeleton };
  static constexpr const char* kSetupRoom = "room_DARKempty";
  static constexpr const char* kBattleRoom = "room_cc_joker";

  explicit ModeMenu(Drive& d) : d_(d) {}

  // The switch each row flips.
  static const char* switch_of(Row r) {
    static const char* const kSwitches[] = {"tarn_solo", "hard_mode",    "chaos_mode", "speedrun_mode", "silly_mode",
                                            "fast_mode", "triple_zorbo", "dodiz_mode", "zorbo_mod"};
    return kSwitches[r];
  }

  // Turns each row's switch on (rows already on are left alone); false, with a failure, when
  // the menu did not do it.
  bool switch_on(std::initializer_list<Row> rows) {
    for (Row r : rows) {
      if (d_.global(switch_of(r)).num() == 1) continue;
      if (!open() || !flip(r)) return false;
      if (d_.global(switch_of(r)).num() != 1) {
        ADD_FAILURE() << switch_of(r) << " stayed off";
        return false;
      }
    }
    return close();
  }

  // Backspace on the top bar once the setup room takes it; true when the battle room runs.
  bool start_fight() {
    if (!top_bar()) return false;
    if (!d_.step_until([&] { return setup_room_field("done_buffer") == 0; }, 60)) return false;
    d_.tap("Backspace");
    if (d_.step_until([&] { return d_.room() == kBattleRoom; }, 200)) return true;
    ADD_FAILURE() << "Backspace did not start the fight; room " << d_.room();
    return false;
  }

 private:
  void press(const std::string& key) {
    d_.tap(key);
    d_.step(3);
  }
  double setup_room_field(const char* name) {
    for (const Json& i : d_.instances("SetupRoom")) return i["fields"][name].num();
    return -1;
  }
  // The setup room with its menu on the top bar.
  bool top_bar() {
    if (d_.step_until(
            [&] {
              if (d_.room() != kSetupRoom) return false;
              Json g = d_.ask("global interact menuno submenu");
              return g["interact"].num() == 5 && g["menuno"].num() == 0 && g["submenu"].num() == 0;
            },
            400))
      return true;
    ADD_FAILURE() << "no party menu on its top bar; room " << d_.room();
    return false;
  }
  bool open() {
    if (d_.global("menuno").num() == 6) return true;
    if (!top_bar()) return false;
    constexpr double kModeIcon = 5;
    for (int i = 0; i < 6 && d_.global("menucoord")[0].num() != kModeIcon; ++i) press("Left");
    press("Z");
    if (d_.global("menuno").num() == 6) return true;
    ADD_FAILURE() << "the MODE page did not open";
    return false;
  }
  double cursor() { return d_.global("submenucoord")[99].num(); }
  bool flip(Row r) {
    // The hidden row is above the first; every other row is reached going down.
    const double want = r;
    for (int i = 0; i < 10 && cursor() != want; ++i) press(r == skeleton && cursor() == 0 ? "Up" : "Down");
    if (cursor() != want) {
      ADD_FAILURE() << "the cursor never reached row " << want;
      return false;
    }
    press("Z");
    return true;
  }
  bool close() {
    if (d_.global("menuno").num() == 6) press("X");
    return top_bar();
  }

  Drive& d_;
};

}  // namespace testsupport
