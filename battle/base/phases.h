#pragma once
// The values of the battle's two phase globals, by what each phase is.
namespace battle {

// `myfight`: where the heroes' side of the turn stands.
namespace myfight {
constexpr double kHeroesDone = -1;  // the enemy's turn
constexpr double kCommands = 0;     // the command menus
constexpr double kAttackBar = 1;
constexpr double kActAnswer = 3;  // a monster answers an ACT
constexpr double kSpells = 4;     // the spell and item phase
constexpr double kVictory = 7;
}  // namespace myfight

// `mnfight`: where the enemy's side stands.
namespace mnfight {
constexpr double kOver = -1;  // the battle is won
constexpr double kNone = 0;
constexpr double kTalk = 1;     // the enemy speaks
constexpr double kBullets = 2;  // the attack runs (`turntimer` counts down)
}  // namespace mnfight

}  // namespace battle
