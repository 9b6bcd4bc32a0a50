#pragma once
// What items and spells do outside battle, run as the party menu's controller, with the
// feedback they show over the party panel.
#include <string>

namespace frontend {

class DarkController;

// Applies item `id` (0-15 an item, 300 + n key item n) to the chosen slot `charselect` or to
// the party; sets the caller's `usable` to 1 when the item is used up.
void itemuse(DarkController& self, double id);
// Heals the party slot and shows `amount` (not the HP gained) over its panel.
void healitem(DarkController& self, double slot, double amount);
// Heals every party slot and shows `amount` over each panel.
void healitem_all(DarkController& self, double amount);
// A hero's comment line under the slot's panel.
void itemcomment(DarkController& self, double slot, const std::string& text);
// Spell `id` cast from the powers page on `charselect`; sets the caller's `usable` to 0.
void spell_overworld(DarkController& self, double id);
// The manual tossed while the third hero stands in the party: his dialogue.
void manual_toss_dialogue(DarkController& self);

}  // namespace frontend
