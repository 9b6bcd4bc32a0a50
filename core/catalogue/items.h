#pragma once
// Item and key-item catalogue, and the scripts that keep the carried item list in order.
#include "core/catalogue/fields.h"

namespace core {

struct ItemRow {
  double id;
  const char* name;   // the lookup's name and the name list's entry
  const char* descb;  // short, battle menu
  double target;      // 0 none chosen, 1 one hero, 2 the whole party
  double consumed;    // 1 = leaves the list when used in battle
  const char* desc;   // long, party menu
};

struct KeyItemRow {
  double id;
  const char* name;
  const char* desc;
  double usable;
};

const ItemRow* item_row(double id);  // nullptr outside the table
const KeyItemRow* keyitem_row(double id);

// Item record into the caller: the starting answer, then the id's row.
void iteminfo(CatalogueFields& self, double id);
// The global per-slot tables itemnameb, itemdescb and itemusable from `item`.
void iteminfo_all(CatalogueFields& self);
// `itemname` of a slot from an id; an id outside the table leaves the entry as it was.
void itemnamelist(double slot, double id);
void itemname_all();
// The caller's itemdesc entries from `item`; an id outside the table leaves the entry.
void itemdesc(CatalogueFields& self);
// Removes slot k: the later items move up one and slot 11 (and entry 12) receive `id`.
void itemshift(CatalogueFields& self, double k, double id);
// Appends an item at the first empty slot; a full list sets the caller's noroom instead.
void itemget(CatalogueFields& self, double id);

void keyiteminfo(CatalogueFields& self, double id);
void keyiteminfo_all(CatalogueFields& self);

}  // namespace core
