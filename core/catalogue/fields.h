#pragma once
// The fields a catalogue lookup writes into the instance that calls it. A class whose code
// runs catalogue scripts derives from CatalogueFields next to its instance base, passes
// itself to the scripts, and lists these fields in its state dump with list_catalogue_fields().
#include <array>
#include <string>

#include "engine/instance.h"

namespace core {

struct CatalogueFields {
  template <class T>
  using Slots = std::array<T, 12>;  // by list slot
  template <class T>
  using Heroes = std::array<T, 4>;  // by hero id

  // Spell record (spellinfo).
  std::string spellname, spellnameb, spelldescb, spelldesc;
  double spelltarget = 0, cost = 0, spellusable = 0;

  // Item record (iteminfo), long descriptions (itemdesc), and the full-list mark of the appends.
  std::string itemnameb, itemdescb;
  double itemtarget = 0, usable = 0;
  Slots<std::string> itemdesc;
  double noroom = 0;

  // Key items (keyiteminfo, keyiteminfo_all).
  std::string tempkeyitemname, tempkeyitemdesc;
  double tempkeyitemusable = 0;
  Slots<std::string> keyitemname, keyitemdesc;
  Slots<double> keyitemusable{};

  // Weapon record (weaponinfo), list tables (weaponinfo_all), equipped gear (weaponinfo_mine).
  std::string weaponnametemp, weapondesctemp, wmessage2temp, wmessage3temp, weaponabilitytemp;
  double weaponattemp = 0, weapondftemp = 0, weaponmagtemp = 0, weapongrazeamttemp = 0, weapongrazesizetemp = 0,
         weaponchar1temp = 0, weaponchar2temp = 0, weaponchar3temp = 0, weaponabilityicontemp = 0, weaponicontemp = 0;
  Slots<std::string> weaponname, weapondesc, wmessage2, wmessage3, weaponability;
  Slots<double> weaponat{}, weapondf{}, weaponmag{}, weapongrazeamt{}, weapongrazesize{}, weaponchar1{}, weaponchar2{},
      weaponchar3{}, weaponabilityicon{}, weaponicon{};
  Heroes<std::string> charweaponname, charweapondesc, charweaponability;
  Heroes<double> charweaponabilityicon{}, charweaponicon{};

  // Armor record (armorinfo), list tables (armorinfo_all), equipped gear (armorinfo_mine).
  std::string armornametemp, armordesctemp, amessage2temp, amessage3temp, armorabilitytemp;
  double armorattemp = 0, armordftemp = 0, armormagtemp = 0, armorgrazeamttemp = 0, armorgrazesizetemp = 0,
         armorchar1temp = 0, armorchar2temp = 0, armorchar3temp = 0, armorabilityicontemp = 0, armoricontemp = 0;
  Slots<std::string> armorname, armordesc, amessage2, amessage3, armorability;
  Slots<double> armorat{}, armordf{}, armormag{}, armorgrazeamt{}, armorgrazesize{}, armorchar1{}, armorchar2{},
      armorchar3{}, armorabilityicon{}, armoricon{};
  Heroes<std::string> chararmor1name, chararmor1desc, chararmor1ability;
  Heroes<double> chararmor1abilityicon{}, chararmor1icon{};
  Heroes<std::string> chararmor2name, chararmor2desc, chararmor2ability;
  Heroes<double> chararmor2abilityicon{}, chararmor2icon{};

  // Lists every field above by name.
  void list_catalogue_fields(eng::FieldSink& f) const;
};

}  // namespace core
