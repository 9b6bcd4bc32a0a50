#pragma once
// The battle spell and item effects run in the casting hero actor's scope. Their owner installs
// the entry at start-up; until it does, a cast shows its pose and does nothing else.
namespace battle {

class HeroParent;

using SpellBattleFn = void (*)(HeroParent& caster, double spell, double slot);
void install_spell_battle(SpellBattleFn fn);
// spell_battle(spell, slot) as the caster.
void run_spell_battle(HeroParent& caster, double spell, double slot);

}  // namespace battle
