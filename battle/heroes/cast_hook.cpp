#include "battle/heroes/cast_hook.h"

namespace battle {
namespace {

// Set once at start-up and only read afterwards.
SpellBattleFn& entry() {
  static SpellBattleFn fn = nullptr;
  return fn;
}

}  // namespace

void install_spell_battle(SpellBattleFn fn) { entry() = fn; }

void run_spell_battle(HeroParent& caster, double spell, double slot) {
  if (SpellBattleFn fn = entry()) fn(caster, spell, slot);
}

}  // namespace battle
