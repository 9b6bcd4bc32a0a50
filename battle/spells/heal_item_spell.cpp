/*
 * Applies a heal first and then shows it, for one slot or the whole party, and sets `spelldelay`
 * last. Showing looks up the slot's actor, puts a sparkle and a delayed number on it and raises
 * the actor's `tu`, which stacks the next number higher.
 */
#include "battle/spells/heal_item_spell.h"

#include "battle/base/dmg_writer.h"
#include "battle/combat/party_rules.h"
#include "battle/effects/heal_anim.h"
#include "battle/heroes/hero_parent.h"
#include "core/globals.h"
#include "engine/runtime.h"

namespace battle {
namespace {

constexpr double kNumberDelay = 8;  // the number waits for the sparkle's flash
constexpr double kOneDelay = 15, kAllDelay = 20;
constexpr double kStackStep = 20;

}  // namespace

DmgWriter* dmgwriter_selfchar(HeroParent& self) {
  // With y 100 and `myheight` 40, the first number stands at 116 and the next, at `tu` 1, at 96.
  return eng::rt().create<DmgWriter>(self.x, self.y + self.myheight - 24 - kStackStep * self.tu);
}

void show_heal(double slot, double amount) {
  const core::Global& gl = core::g();
  eng::Runtime& r = eng::rt();
  HeroParent* actor = r.find_as<HeroParent>(core::at_or(gl.charinstance, slot, eng::noone));
  if (!actor) return;
  r.create<HealAnim>(actor->x, actor->y)->target = actor->id;
  DmgWriter* number = dmgwriter_selfchar(*actor);
  number->delay = kNumberDelay;
  number->type = DmgWriter::kHeal;
  number->damage = amount;
  // This reads the HP after the heal, so the heal must run before show_heal.
  if (const int h = hero_in(slot); h && gl.hp[h] >= gl.maxhp[h]) number->specialmessage = DmgWriter::kFullHp;
  actor->tu += 1;
}

void heal_slot_shown(double star, double amount) {
  heal(star, amount);
  show_heal(star, amount);
  core::g().spelldelay = kOneDelay;
}

void healallitemspell(double amount) {
  healall(amount);
  for (int s = 0; s < core::kParty; ++s)
    if (hero_in(s)) show_heal(s, amount);
  core::g().spelldelay = kAllDelay;
}

}  // namespace battle
