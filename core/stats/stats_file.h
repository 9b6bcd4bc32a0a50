#pragma once
// The stats file a player edits: every section, key and default value in one table. The game's
// reads and the build step that writes the default file into the play folder both use it, so
// the shipped file and a file without any key always mean the same.
//
// Data only: this header is also compiled into the build tool that writes the default file.
#include <string>

namespace core::stats {

inline constexpr const char* kPath = "config/zorbo_config.ini";
inline constexpr const char* kMissingText = "错误: 不能找到 'zorbo_config.ini'， 将使用默认值。";

// The four numbers of a fighter, in the order they are read.
enum Number { hp, maxhp, attack, defence, kNumbers };
inline constexpr const char* kNumberKeys[kNumbers] = {"hp_", "maxhp_", "attack_", "defence_"};

struct Fighter {
  const char* section;
  const char* prefix;  // "tarn_": keys "tarn_name_", "tarn_hp_" ...
  const char* name;    // default name
  double number[kNumbers];
  int hero;  // hero id 1-3; 0 is the boss
};

// In reading order: the three heroes, then the boss.
inline constexpr Fighter kFighters[] = {
    {"Tarn_Stats", "tarn_", "塔恩", {90, 90, 10, 2}, 1},
    {"Wenda_Stats", "wenda_", "温达", {110, 110, 14, 2}, 2},
    {"Oberin_Stats", "oberin_", "奥贝林", {70, 70, 8, 2}, 3},
    {"Zorbo_Stats", "zorbo_", "佐博", {3500, 3500, 10, 5}, 0},
};

inline std::string name_key(const Fighter& f) { return std::string(f.prefix) + "name_"; }
inline std::string number_key(const Fighter& f, int n) { return std::string(f.prefix) + kNumberKeys[n]; }

// A file value that makes the fight easier than the defaults: a stronger hero, a weaker boss.
inline bool easier(const Fighter& f, int n, double v) { return f.hero != 0 ? v > f.number[n] : v < f.number[n]; }

// The numbered ids of a list: keys "item0_", "item1_" ...
struct IdKeys {
  const char* section;
  const char* prefix;
  int count;
  double ids[12];  // defaults
};

inline constexpr IdKeys kItems = {"Items", "item", 12, {1, 1, 8, 8, 8, 8, 6, 2, 15, 15, 15, 11}};
inline constexpr IdKeys kWeapons = {"Weapons", "weapon", 3, {5, 6, 9}};
inline constexpr IdKeys kArmors = {"Armors", "armor", 6, {1, 1, 1, 5, 4, 2}};

inline std::string id_key(const IdKeys& k, int i) { return k.prefix + std::to_string(i) + "_"; }

}  // namespace core::stats
