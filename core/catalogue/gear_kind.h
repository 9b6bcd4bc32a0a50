#pragma once
// The shared workings of the weapon and the armor catalogue: where a record lives in the
// caller, and the scripts written once over either kind.
#include <initializer_list>
#include <span>

#include "core/catalogue/gear.h"
#include "core/lists.h"

namespace core {

// A record's fields in the caller (its record, or one entry of its list tables).
struct GearRef {
  std::string* text[kGearTexts];
  double* num[kGearNums];
};
// The caller's fields for one hero's equipped piece.
struct MineRef {
  std::string *name, *desc, *ability;
  double *abilityicon, *icon;
};

struct GearKind {
  std::span<const GearRow> rows;
  GearRef (*record)(CatalogueFields& self);
  GearRef (*list_entry)(CatalogueFields& self, int slot);
  List& (*carried)();
};

void gear_info(const GearKind& k, CatalogueFields& self, double id);
void gear_info_all(const GearKind& k, CatalogueFields& self);
// One equipment slot of every hero: the ids worn there, the caller's fields for them, the bonus slot.
struct WornSlot {
  const Arr<double, kHeroes>& worn;
  MineRef (*mine)(CatalogueFields& self, int hero);
  int bonus_slot;
};
// Hero by hero, looks up the piece in each of `slots` in turn and stores it in the caller and
// in the hero's bonus slot. The order matters: an unknown id repeats the lookup before it.
void gear_mine(const GearKind& k, CatalogueFields& self, std::initializer_list<WornSlot> slots);
void gear_get(const GearKind& k, CatalogueFields& self, double id);
bool carried_or_worn(const List& list, std::initializer_list<const Arr<double, kHeroes>*> worn, double id);

}  // namespace core
