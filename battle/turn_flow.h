#pragma once
// The steps that carry the battle from one phase to the next.
namespace battle {

class BattleController;

// Clears the menu cursor memory (always: the option that keeps it is never on).
void battlecursor_memory_reset();
// Commits the turn's choices and moves on to the ACT answer or the heroes' phases.
void endturn();
// Starts the spell and item phase or the attack bar, or wins the battle.
void attackphase(BattleController& self);
// Opens a new turn after the enemy's bullets.
void mnendturn(BattleController& self);
// Declares the victory; the controller carries it out at its next step.
void wincombat();
// Closes the battle and hands back to the field.
void endcombat(BattleController& self);

}  // namespace battle
