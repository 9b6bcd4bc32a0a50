#pragma once
// HP, TP and mercy rules shared by the battle and the party menu. Party slots 0-2 name the
// hero in `char` of that slot; monster slots 0-2.
namespace battle {

// Heals the slot's hero by `amount`, capped at its maximum (a hero already above it keeps its
// HP). A downed hero that comes back to 0 or more stands up with at least ceil(maxhp / 6).
// Returns the HP gained, the whole rise from below 0 for a revival.
double heal(double slot, double amount);
// `heal` of every slot that holds a hero, in slot order.
void healall(double amount);
// The slot's hero may choose and be targeted again; its HP is untouched.
void revive(double slot);
// The slot's hero is down: no choice, no target, no command this turn.
void dead(double slot);
// TP up by `amount`, capped at `maxtension`.
void tensionheal(double amount);
// The slot's mercy moves by `amount`, never below 0.
void mercyadd(double slot, double amount);

// The hero id in a party slot, 0 for an empty or unknown slot.
int hero_in(double slot);
// Whether any party slot holds a hero above 0 HP.
bool party_standing();

}  // namespace battle
