#pragma once
// Every attack of the boss, one row each: the number the turn script knows it by (`jattack`),
// the generator type that runs it, what the boss hands the generator and the phase, and the
// pattern the generator runs on its steps. The boss, the generator and the attack tests all
// read this table, so a new row is made, run, soaked and checked with nothing else to list.
#include <string_view>

#include "boss/attacks/patterns.h"
#include "boss/scythes/finale.h"
#include "boss/voices/voices.h"

namespace boss {

constexpr double kKeep = -1;  // the generator keeps its own value
constexpr double kNoVoice = -1;
constexpr double kNone = 0;  // no soul speed, no turn-length limit

// What the body does when the attack is made.
enum class BodyMove { none, vanish, scythe };

// How the generator runs the attack. An interval-paced pattern spawns on the first step and
// then every `every` frames; a pattern with its own pace runs `own_pace` on every step instead.
struct Pattern {
  double every = 0, every_hard = 0;                  // frames between spawns
  double wspeed = 0, wspeed_hard = 0;                // the soul's speed each frame; 0 leaves it
  double while_turntimer = 0;                        // spawns only while `turntimer` is at least this; 0 always
  bool (*once)(const DBulletController&) = nullptr;  // a one-shot pattern's "already made"
  void (*spawn)(DBulletController&) = nullptr;
  void (*own_pace)(DBulletController&) = nullptr;
  bool before_set_up = false;  // runs before the boss has set the generator up (`joker` 0)
  void (*fields)(const DBulletController&, eng::FieldSink&) = nullptr;  // its state in the dump
};

struct Attack {
  const char* name;
  double number;  // `jattack`
  double type;    // the generator's `type`
  bool whole_party;
  double damage;  // times the attack value
  double grazepoints, grazepoints_hard;
  double inv;
  double length;  // `turntimer` of the phase
  BodyMove body;
  double voice;        // played with the attack, but in dog mode
  const char* spawns;  // the class one spawn makes
  Pattern pattern;
};

// clang-format off
inline constexpr Attack kAttacks[] = {
    // name, number, type, whole party, damage, grazepoints (normal, hard), inv, length, body, voice,
    // what one spawn makes; the pattern: every (normal, hard), soul speed (normal, hard), while
    // `turntimer`, made once, spawn
    {"fan_clones", 0, 70, false, 5, 2, 2, kKeep, 240, BodyMove::vanish, kNoVoice, "JokerTeleport",
     {20, 15, kNone, kNone, 30, nullptr, fan_clones}},
    {"spade_rings", 1, 65, false, 5, 3, 1, kKeep, 240, BodyMove::none, kNoVoice, "SpadeRing",
     {60, 40, kNone, 3.5, kNone, nullptr, spade_rings}},
    {"heart_bombs", 2, 49, true, 4, 3, 3, kKeep, 240, BodyMove::vanish, kNoVoice, "SuitBomb",
     {20, 20, kNone, kNone, kNone, nullptr, heart_bombs}},
    {"centre_scythes", 3, 75, false, 6, 3, 3, kKeep, 240, BodyMove::scythe, kNoVoice, "CenterScythe",
     {0, 0, kNone, kNone, kNone, scythes_made, centre_scythes}},
    {"carousel_of_seven", 4, 62, false, 5, 2, 2, 20, 240, BodyMove::none, kSndAnything, "CarouselBullet",
     {40, 40, kNone, kNone, kNone, carousel_made, carousel}},
    {"club_bombs", 5, 50, true, 4, 3, 3, kKeep, 300, BodyMove::vanish, kNoVoice, "SuitBomb",
     {12, 12, kNone, kNone, kNone, nullptr, club_bombs}},
    {"rising_diamonds", 6, 73, false, 5, kKeep, kKeep, kKeep, 240, BodyMove::none, kNoVoice, "DBulletVert",
     {4, 8, kNone, kNone, kNone, nullptr, rising_diamonds}},
    {"turning_spade_rings", 7, 68, false, 5, 2, 1, kKeep, 240, BodyMove::none, kNoVoice, "SpadeRing",
     {54, 40, 5, 3.667, kNone, nullptr, turning_spade_rings}},
    {"carousel_of_six", 8, 61, false, 5, 3, 3, 20, 240, BodyMove::none, kSndAnything, "CarouselBullet",
     {40, 40, kNone, kNone, kNone, carousel_made, carousel}},
    {"spade_bombs", 9, 48, true, 4, 4, 4, kKeep, 270, BodyMove::vanish, kNoVoice, "SuitBomb",
     {12, 12, kNone, kNone, kNone, nullptr, spade_bombs}},
    {"dark_clubs", 10, 72, false, 5, kKeep, kKeep, kKeep, 240, BodyMove::none, kNoVoice, "ClubsBulletDark",
     {18, 23, kNone, kNone, kNone, nullptr, dark_clubs}},
    {"thrown_scythes", 11, 76, false, 6, 3, 3, kKeep, 240, BodyMove::scythe, kNoVoice, "CenterScythe",
     {0, 0, kNone, kNone, kNone, scythes_made, centre_scythes}},
    {"diamond_clones", 12, 71, false, 5, 2, 2, kKeep, 240, BodyMove::vanish, kNoVoice, "JokerTeleport",
     {9, 6, kNone, kNone, 20, nullptr, diamond_clones}},
    {"mixed_bombs", 13, 46, true, 4, 4, 4, kKeep, 330, BodyMove::vanish, kNoVoice, "SuitBomb",
     {12, 12, kNone, kNone, kNone, nullptr, mixed_bombs}},
    {"aimed_diamonds", 14, 74, false, 4, kKeep, kKeep, kKeep, 240, BodyMove::none, kNoVoice, "DBulletVert",
     {9, 9, kNone, kNone, kNone, nullptr, aimed_diamonds}},
    {"finale", 15, 77, true, 4, kKeep, kKeep, kKeep, 1500, BodyMove::scythe, kNoVoice, "LaserScythe",
     {.own_pace = finale_step, .fields = finale_fields}},
    // The two the turn script never picks.
    {"diamond_bombs", 99, 47, true, 4, kKeep, kKeep, kKeep, 300, BodyMove::vanish, kNoVoice, "SuitBomb",
     {12, 12, kNone, kNone, kNone, nullptr, diamond_bombs}},
    {"side_spades", 999, 25, false, 4, kKeep, kKeep, kKeep, 300, BodyMove::none, kNoVoice, "RegularBullet",
     {.own_pace = side_spades, .before_set_up = true}},
};
// clang-format on

// The row whose `key` column holds `value`, or nullptr.
constexpr const Attack* attack_where(double Attack::*key, double value) {
  for (const Attack& a : kAttacks)
    if (a.*key == value) return &a;
  return nullptr;
}
// The row of an attack number, or nullptr.
constexpr const Attack* attack_numbered(double number) { return attack_where(&Attack::number, number); }
// The row of a generator type, or nullptr for a type no attack uses (the generator idles).
constexpr const Attack* attack_of_type(double type) { return attack_where(&Attack::type, type); }
// The row of that name; a name no row has does not build.
consteval const Attack& attack_named(std::string_view name) {
  for (const Attack& a : kAttacks)
    if (name == a.name) return a;
  throw "no attack of that name";
}

}  // namespace boss
