#pragma once
// The battle's own sound effects, by number (names in the sound list).
namespace battle {

constexpr double kSndImpact = 170;      // battle start: the party lands
constexpr double kSndWeaponpull = 171;  // battle start: weapons drawn
constexpr double kSndGraze = 172;
constexpr double kSndDamage = 173;  // a hit
constexpr double kSndSqueak[3] = {174, 175, 176};
constexpr double kSndMenumove = 18;  // the core's menu feedback
constexpr double kSndSelect = 20;

// Adds the rows above to the sound list.
void battle_sounds();

}  // namespace battle
