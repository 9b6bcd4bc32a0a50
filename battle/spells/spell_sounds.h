#pragma once
// The spells' own sounds, by number (names in the sound list).
namespace battle {

constexpr double kSndRudeBusterCast = 2170;  // the axe spell thrown
constexpr double kSndRudeBusterHit = 2171;   // its bolt bursting on the monster
constexpr double kSndRudeBusterGood = 2172;  // a well-timed press

void spell_sounds();

}  // namespace battle
