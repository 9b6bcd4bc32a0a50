#include "core/load_config.h"

#include "core/globals.h"
#include "core/lists.h"
#include "core/stats/stats_file.h"
#include "core/stats/stats_values.h"
#include "engine/ini.h"
#include "engine/system.h"

namespace core {
namespace {

using namespace stats;

// The file's contents, or no keys at all when it is missing: then every read is the default.
struct StatsSource {
  eng::IniFile ini;
  bool found = false;
};

StatsSource open_stats() {
  StatsSource s;
  s.found = eng::file_exists(kPath) && s.ini.load(kPath);
  return s;
}

struct FighterRef {
  std::string* name;
  double* number[kNumbers];
};

FighterRef globals_of(Global& gl, const Fighter& f) {
  if (f.hero == 0) return {&gl.zorbo_name, {&gl.zorbo_hp, &gl.zorbo_maxhp, &gl.zorbo_attack, &gl.zorbo_defence}};
  const int h = f.hero;
  return {&gl.charname[h], {&gl.hp[h], &gl.maxhp[h], &gl.at[h], &gl.df[h]}};
}

void read_name(const eng::IniFile& ini, const Fighter& f, const FighterRef& to) {
  *to.name = sane_name(ini.read_string(f.section, name_key(f), f.name));
}

// The four numbers; true when one of them makes the fight easier than the defaults.
bool read_numbers(const eng::IniFile& ini, const Fighter& f, const FighterRef& to) {
  bool easier_fight = false;
  for (int n = 0; n < kNumbers; ++n) {
    *to.number[n] = sane_number(n, ini.read_real(f.section, number_key(f, n), f.number[n]));
    easier_fight = easier(f, n, *to.number[n]) || easier_fight;
  }
  return easier_fight;
}

void read_items(const eng::IniFile& ini, Global& gl) {
  for (int i = 0; i < kItems.count; ++i) gl.item[i] = ini.read_real(kItems.section, id_key(kItems, i), kItems.ids[i]);
}

// Every id of the list is read before the first is appended; 0 appends nothing.
void append_ids(const eng::IniFile& ini, const IdKeys& keys, List& list) {
  double ids[12] = {};
  for (int i = 0; i < keys.count; ++i) ids[i] = ini.read_real(keys.section, id_key(keys, i), keys.ids[i]);
  for (int i = 0; i < keys.count; ++i)
    if (ids[i] != 0) list_append(list, ids[i]);
}

}  // namespace

void load_config() {
  Global& gl = g();
  const StatsSource src = open_stats();
  for (const Fighter& f : kFighters) {
    const FighterRef to = globals_of(gl, f);
    if (f.hero == 0) read_name(src.ini, f, to);
    if (read_numbers(src.ini, f, to)) gl.idiot_baby_mode = 1;
    if (f.hero == 1) gl.init_tarn_at = gl.at[1];
  }
  read_items(src.ini, gl);
  append_ids(src.ini, kWeapons, gl.weapon);
  append_ids(src.ini, kArmors, gl.armor);
  if (!src.found) eng::show_message(kMissingText);
}

void load_config_2() {
  Global& gl = g();
  const StatsSource src = open_stats();
  for (const Fighter& f : kFighters) {
    const FighterRef to = globals_of(gl, f);
    read_name(src.ini, f, to);
    read_numbers(src.ini, f, to);
  }
  read_items(src.ini, gl);
  if (!src.found) eng::show_error(kMissingText, false);
}

}  // namespace core
