/*
 * Runs the weapon and armor scripts once for both kinds, with a GearKind supplying the table, the
 * caller's fields and the carried list. Data goes from a table row into the caller's scratch
 * record, and from there into list tables or per-hero fields and global bonuses.
 */
#include "core/catalogue/gear_kind.h"

#include "core/catalogue/rows.h"

namespace core {

void gear_info(const GearKind& k, CatalogueFields& self, double id) {
  const GearRow* r = find_row(k.rows, id);
  if (!r) return;
  GearRef to = k.record(self);
  for (int i = 0; i < kGearTexts; ++i) *to.text[i] = r->text[i];
  for (int i = 0; i < kGearNums; ++i) *to.num[i] = r->num[i];
}

void gear_info_all(const GearKind& k, CatalogueFields& self) {
  const List& list = k.carried();
  for (int s = 0; s < 12; ++s) {
    // An unknown id leaves the scratch record alone, so its slot repeats the one before: armor ids
    // 2, 99, 3 give the entries of 2, 2 and 3.
    gear_info(k, self, list[s]);
    GearRef from = k.record(self), to = k.list_entry(self, s);
    for (int i = 0; i < kGearTexts; ++i) *to.text[i] = *from.text[i];
    for (int i = 0; i < kGearNums; ++i) *to.num[i] = *from.num[i];
  }
}

void gear_mine(const GearKind& k, CatalogueFields& self, std::initializer_list<WornSlot> slots) {
  Global& gl = g();
  for (int h = 0; h < kHeroes; ++h)
    for (const WornSlot& w : slots) {
      gear_info(k, self, w.worn[h]);
      GearRef r = k.record(self);
      MineRef m = w.mine(self, h);
      *m.name = *r.text[gear_name];
      *m.desc = *r.text[gear_desc];
      *m.ability = *r.text[gear_ability];
      *m.abilityicon = *r.num[gear_abilityicon];
      *m.icon = *r.num[gear_icon];
      // Bonuses are assigned, not added, so running this again after a change of gear does not
      // count a piece twice.
      gl.itemat[h][w.bonus_slot] = *r.num[gear_at];
      gl.itemdf[h][w.bonus_slot] = *r.num[gear_df];
      gl.itemmag[h][w.bonus_slot] = *r.num[gear_mag];
      gl.itemgrazeamt[h][w.bonus_slot] = *r.num[gear_grazeamt];
      gl.itemgrazesize[h][w.bonus_slot] = *r.num[gear_grazesize];
    }
}

void gear_get(const GearKind& k, CatalogueFields& self, double id) {
  // The tables are rebuilt even when the list was full and nothing was added.
  if (!list_append(k.carried(), id)) self.noroom = 1;
  gear_info_all(k, self);
}

bool carried_or_worn(const List& list, std::initializer_list<const Arr<double, kHeroes>*> worn, double id) {
  for (int s = 0; s < 12; ++s)
    if (eng::approx_eq(list[s], id)) return true;
  for (const auto* w : worn)
    for (int h = 1; h < kHeroes; ++h)
      if (eng::approx_eq((*w)[h], id)) return true;
  return false;
}

}  // namespace core
