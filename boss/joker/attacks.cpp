// The boss's attack operation: the generator of this phase's attack, with the bullets' values
// of its row in the attack table.
#include "boss/attacks/attack_table.h"
#include "boss/body.h"
#include "boss/joker/generator.h"
#include "boss/joker/joker.h"
#include "core/sound.h"
#include "engine/runtime.h"

namespace boss {

void Joker::make_attack() {
  // Keeps one phase from counting two turns or making two generators; `attacked` is set at the
  // end.
  if (attacked != 0) return;
  core::Global& gl = core::g();
  const std::optional<size_t> slot = monster_slot();
  if (!slot) return;
  const size_t m = *slot;
  turns += 1;
  chaosdance += 1;
  if (chaosdance >= 9) chaosdance = 0;

  const double at = gl.monsterat[m];
  // `pfactor` scales the slot's attack only while the generator is made, and the old value is put
  // back below. With attack 10, `pfactor` 0.5 and a row damage of 5, the bullets get 10 * 0.5 * 5
  // = 25.
  gl.monsterat[m] = at * pfactor;
  if (const boss::Attack* row = boss::attack_numbered(jattack)) {
    boss::GeneratorValues v;
    v.type = row->type;
    v.target = row->whole_party ? 3 : mytarget;
    v.damage = gl.monsterat[m] * row->damage;
    v.grazepoints = gl.hard_mode == 1 ? row->grazepoints_hard : row->grazepoints;
    v.inv = row->inv;
    boss::make_generator(x, y, v);
    gl.turntimer = row->length;
    if (row->voice != boss::kNoVoice && gl.dodiz_mode != 1) core::snd_play(row->voice);
    if (JokerBody* b = body_instance()) {
      if (row->body == boss::BodyMove::vanish) b->condition = JokerBody::kVanish;
      if (row->body == boss::BodyMove::scythe && b->condition != JokerBody::kAway && b->condition != JokerBody::kScythe)
        b->condition = JokerBody::kScythe;
    }
  }
  // Comes after the values are handed over, so no generator is marked ready with its fields half
  // filled.
  boss::generators_ready();

  // The factor counts for a single attack; whatever changes it must do so again for the next
  // phase.
  pfactor = 1;
  gl.monsterat[m] = at;
  attacked = 1;
}

}  // namespace boss
