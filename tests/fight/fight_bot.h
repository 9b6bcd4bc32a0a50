#pragma once
// Plays whole fights through --drive as a player would: from the setup room into the battle,
// each hero's command chosen in the menus by a plan, the attack bar and every text confirmed,
// until the game is back in the setup room.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/support/drive.h"
#include "tests/support/harness.h"

namespace fight {

using testsupport::Drive;
using testsupport::Game;
using testsupport::Json;

constexpr const char* kSetupRoom = "room_DARKempty";
constexpr const char* kBattleRoom = "room_cc_joker";
constexpr const char* kGameOverRoom = "room_gameover";

// The command row's entries.
enum class Command { fight = 0, act = 1, magic = 1, item = 2, spare = 3, defend = 4 };

struct Choice {
  Command command = Command::fight;
  double spell = 0;  // with magic: the spell id to cast
};

// What each hero does: by party slot and the number of turns begun so far (1 = the first).
using Plan = std::function<Choice(int slot, int turn)>;

// A stats file with the boss's four values (the heroes keep theirs).
inline std::string boss_stats(double hp, double maxhp, double attack, double defence) {
  std::string s = "[Zorbo_Stats]\n";
  s += "zorbo_hp_=" + std::to_string(hp) + "\n";
  s += "zorbo_maxhp_=" + std::to_string(maxhp) + "\n";
  s += "zorbo_attack_=" + std::to_string(attack) + "\n";
  s += "zorbo_defence_=" + std::to_string(defence) + "\n";
  return s;
}

class FightBot {
 public:
  FightBot(Drive& d, Plan plan) : d_(d), plan_(std::move(plan)) {}

  // The globals the bot reads each frame, from the last frame run.
  Json globals() { return d_.ask("global fighting myfight mnfight bmenuno charturn bmenucoord spell char"); }

  // One frame: looks at the battle's menus and answers them, or confirms now and then.
  void frame() {
    if (cooldown_ > 0) {
      --cooldown_;
      d_.step();
      return;
    }
    if (d_.room() == kBattleRoom) {
      Json g = globals();
      if (g["fighting"].num() == 1) {
        const double myfight = g["myfight"].num();
        if (myfight == 0) menus(g);
        // The attack bar, the result texts and the boss's line; never while the menus may
        // open, where a stray confirm would pick FIGHT.
        else if (myfight >= 1 || g["mnfight"].num() == 1) confirm();
        d_.step();
        return;
      }
    }
    confirm();
    d_.step();
  }

  // Frames until `done` holds (checked after each frame), at most `max` frames.
  bool run_until(const std::function<bool()>& done, long max) {
    for (long i = 0; i < max && !d_.ended(); ++i) {
      frame();
      if (done()) return true;
    }
    return false;
  }
  bool run_until_room(const std::string& room, long max) {
    return run_until([&] { return d_.room() == room; }, max);
  }

  int turns_begun() const { return turn_; }

  // One entry of `flag` in the last frame run (0 when unset).
  double flag(int index) {
    Json f = d_.global("flag");
    const std::string k = std::to_string(index);
    return f.has(k) ? f[k].num() : 0;
  }

  // Waits for the setup room, starts the fight with Backspace and returns once the battle
  // room runs.
  bool start_fight() {
    if (!d_.step_until([&] { return d_.room() == kSetupRoom; }, 300)) return false;
    d_.step(30);
    d_.tap("Backspace");
    return d_.step_until([&] { return d_.room() == kBattleRoom; }, 300);
  }

 private:
  void press(const std::string& key, int wait = 2) {
    d_.tap(key);
    cooldown_ = wait;
  }
  void confirm() {
    if (++idle_ % 6 == 0) press("Z", 0);
  }

  void menus(const Json& g) {
    const int slot = static_cast<int>(g["charturn"].num());
    const int menu = static_cast<int>(g["bmenuno"].num());
    if (slot == 0 && menu == 0 && !in_turn_) {
      in_turn_ = true;
      ++turn_;
    }
    if (slot != 0) in_turn_ = false;
    const Choice c = plan_(slot, turn_);
    const Json& coord = g["bmenucoord"];
    const double cur = coord[static_cast<size_t>(menu)][static_cast<size_t>(slot)].num();
    if (menu == 0) {
      const double want = static_cast<double>(c.command);
      if (cur < want) press("Right");
      else if (cur > want) press("Left");
      else press("Z");
    } else if (menu == 2) {
      const double hero = g["char"][static_cast<size_t>(slot)].num();
      const Json& known = g["spell"][static_cast<size_t>(hero)];
      double want = 0;
      for (size_t k = 0; k < known.a.size(); ++k)
        if (known[k].num() == c.spell) want = static_cast<double>(k);
      if (want - cur >= 2) press("Down");
      else if (cur - want >= 2) press("Up");
      else if (want > cur) press("Right");
      else if (want < cur) press("Left");
      else press("Z");
    } else {
      press("Z");  // every target list: the first target
    }
  }

  Drive& d_;
  Plan plan_;
  int cooldown_ = 0;
  long idle_ = 0;
  int turn_ = 0;
  bool in_turn_ = false;
};

}  // namespace fight
