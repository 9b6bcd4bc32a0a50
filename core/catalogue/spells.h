#pragma once
// Spell catalogue: names, texts, target, cost and use outside battle, by spell id.
#include "core/catalogue/fields.h"

namespace core {

struct SpellRow {
  double id;
  const char* name;   // the same text serves the powers page and the battle menu
  const char* descb;  // short, battle menu
  const char* desc;   // long, powers page
  double target;      // 0 none chosen, 1 one ally, 2 one enemy
  double cost;        // TP on the 0-250 scale; -1 for no spell
  double usable;      // 1 = may be cast from the powers page
};

// The row of a spell id, or nullptr for an id outside the table.
const SpellRow* spell_row(double id);

// Writes the spell record into the caller: the starting answer, then the id's row.
void spellinfo(CatalogueFields& self, double id);
// The seven global spell tables for every hero id and spell slot.
void spellinfo_all(CatalogueFields& self);

}  // namespace core
