/*
 * Hooks the spells into the engine and the hero actors, and holds the shared field list of the
 * power animations.
 */
#include "battle/spells/spells_setup.h"

#include "battle/heroes/cast_hook.h"
#include "battle/spells/pacify_spell.h"
#include "battle/spells/rude_buster.h"
#include "battle/spells/spell_anim.h"
#include "battle/spells/spell_battle.h"
#include "battle/spells/spell_phase.h"
#include "battle/spells/spell_sounds.h"
#include "engine/runtime.h"

namespace battle {

void SpellAnim::fields(eng::FieldSink& f) const {
  f("star", star);
  f("damage", damage);
  f("caster", caster);
  f.handle("target", target);
}

void spells_setup() {
  eng::Runtime& r = eng::rt();
  // attackphase creates SpellPhase by name, so this has to run before a battle turn gets that far.
  r.register_class<SpellPhase>();
  r.register_class<SpellAnim>();
  r.register_class<PacifySpell>();
  r.register_class<RudeBusterAnim>();
  r.register_class<RudeBusterBolt>();
  install_spell_battle(spell_battle);
  spell_sounds();
}

}  // namespace battle
