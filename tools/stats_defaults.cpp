// Writes the default stats file: every section and key of core/stats/stats_file.h at its
// default value, in reading order, so a player has a file to edit that changes nothing.
//   stats_defaults OUT.ini
#include <cstdio>

#include "core/stats/stats_file.h"
#include "engine/ini.h"

int main(int argc, char** argv) {
  using namespace core::stats;
  if (argc != 2) {
    std::fprintf(stderr, "usage: stats_defaults OUT.ini\n");
    return 2;
  }
  eng::IniFile ini;
  for (const Fighter& f : kFighters) {
    ini.write_string(f.section, name_key(f), f.name);
    for (int n = 0; n < kNumbers; ++n) ini.write_real(f.section, number_key(f, n), f.number[n]);
  }
  for (const IdKeys* keys : {&kItems, &kWeapons, &kArmors})
    for (int i = 0; i < keys->count; ++i) ini.write_real(keys->section, id_key(*keys, i), keys->ids[i]);
  if (!ini.save(argv[1])) {
    std::fprintf(stderr, "stats_defaults: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
