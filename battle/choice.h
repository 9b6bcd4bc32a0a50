#pragma once
// Moving the choice from hero to hero and committing a hero's spell or item; all act on the
// battle controller's item columns and the per-slot choice arrays.
namespace battle {

class BattleController;

// 1 when the hero in the party slot may choose this turn.
double charcan(double slot);
void nexthero(BattleController& self);
void prevhero(BattleController& self);
void spellconsumeb(BattleController& self);
void itemconsumeb(BattleController& self);
// Removes entry k of item column c; the later entries move up.
void itemshift_temp(BattleController& self, double k, double c);
// The catalogue texts of every entry of item column c.
void iteminfo_temp(BattleController& self, double c);

}  // namespace battle
