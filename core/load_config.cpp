#include "core/load_config.h"

#include "core/catalogue/gear.h"
#include "core/catalogue/items.h"
#include "core/globals.h"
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

double read_id(const eng::IniFile& ini, const IdKeys& keys, int i) {
  return ini.read_real(keys.section, id_key(keys, i), keys.ids[i]);
}

// An id that names no item leaves its slot empty.
void read_items(const eng::IniFile& ini, Global& gl) {
  for (int i = 0; i < kItems.count; ++i) {
    const double id = read_id(ini, kItems, i);
    gl.item[i] = item_row(id) ? id : 0;
  }
}

// Every id of the list is read before the first is appended; 0, and an id that names no piece
// of that kind, append nothing.
void append_gear(const eng::IniFile& ini, const IdKeys& keys, const GearRow* (*row)(double),
                 void (*get)(CatalogueFields&, double), CatalogueFields& caller) {
  double ids[12] = {};
  for (int i = 0; i < keys.count; ++i) ids[i] = read_id(ini, keys, i);
  for (int i = 0; i < keys.count; ++i)
    if (ids[i] != 0 && row(ids[i])) get(caller, ids[i]);
}

}  // namespace

void load_config(CatalogueFields& caller) {
  Global& gl = g();
  const StatsSource src = open_stats();
  for (const Fighter& f : kFighters) {
    const FighterRef to = globals_of(gl, f);
    if (f.hero == 0) read_name(src.ini, f, to);
    if (read_numbers(src.ini, f, to)) gl.idiot_baby_mode = 1;
    if (f.hero == 1) gl.init_tarn_at = gl.at[1];
  }
  read_items(src.ini, gl);
  append_gear(src.ini, kWeapons, weapon_row, weaponget, caller);
  append_gear(src.ini, kArmors, armor_row, armorget, caller);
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
