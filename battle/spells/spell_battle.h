#pragma once
// The effect of a hero's spell, SPARE or item, run as the casting hero actor.
namespace battle {

class HeroParent;

// Applies action `id` of party slot `caster`; `spelldelay` becomes the action's own wait.
void spell_battle(HeroParent& self, double id, double caster);

}  // namespace battle
