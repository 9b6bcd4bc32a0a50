#pragma once
// Weapon and armor catalogue: names, texts, bonuses, who may equip a piece and the two
// companions' comments, the EQUIP page's tables, the equipped gear's bonuses, appends and
// ownership checks. An id outside a table leaves the caller's record as the last lookup left it.
#include "core/catalogue/fields.h"

namespace core {

// One row of either table. Texts and numbers in a fixed order, so one piece of code moves
// a whole record between a row, the caller's record and the caller's list tables.
enum GearText { gear_name, gear_desc, gear_msg2, gear_msg3, gear_ability, kGearTexts };
enum GearNum {
  gear_at,
  gear_df,
  gear_mag,
  gear_grazeamt,
  gear_grazesize,
  gear_char1,
  gear_char2,
  gear_char3,  // 1 = hero 1, 2 or 3 may equip it
  gear_icon,
  gear_abilityicon,
  kGearNums
};
struct GearRow {
  double id;
  const char* text[kGearTexts];
  double num[kGearNums];
};

const GearRow* weapon_row(double id);  // nullptr outside the table
const GearRow* armor_row(double id);

void weaponinfo(CatalogueFields& self, double id);
void armorinfo(CatalogueFields& self, double id);
// The caller's list tables from the carried `weapon` / `armor` lists.
void weaponinfo_all(CatalogueFields& self);
void armorinfo_all(CatalogueFields& self);
// The caller's tables of each hero's equipped gear, and the global equipment bonuses
// (slot 0 weapon; slots 1 and 2 the two armors).
void weaponinfo_mine(CatalogueFields& self);
void armorinfo_mine(CatalogueFields& self);
// Append at the first empty slot; a full list sets the caller's noroom. Then the caller's
// list tables are refreshed.
void weaponget(CatalogueFields& self, double id);
void armorget(CatalogueFields& self, double id);
// 1 when the piece is carried or worn by hero 1, 2 or 3.
double weaponcheck_inventory(double id);
double armorcheck_inventory(double id);

}  // namespace core
