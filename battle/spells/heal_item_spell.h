#pragma once
// The heals of spells and items: the HP rule, then a sparkle and a green number over each healed
// hero actor. They run in the caller's scope: `healitemspell` heals the caller's `star`.
namespace battle {

class DmgWriter;
class HeroParent;

// Heals party slot `star` by `amount` and shows it; `spelldelay` 15.
void heal_slot_shown(double star, double amount);
template <class Self>
void healitemspell(Self& self, double amount) {
  heal_slot_shown(self.star, amount);
}
// Heals every party member by `amount` and shows it over each; `spelldelay` 20.
void healallitemspell(double amount);
// The sparkle, the number (the amount given, not the HP restored) and `tu` + 1 over the
// hero actor of a party slot, when it has one.
void show_heal(double slot, double amount);
// A popup placed over the hero actor above the numbers it already shows this turn.
DmgWriter* dmgwriter_selfchar(HeroParent& self);

}  // namespace battle
