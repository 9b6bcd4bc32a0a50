/*
 * Ties a balloon's life to its text writer and moves the enemy phase on to the bullets when the
 * talk is over.
 */
#include "battle/soul/balloon.h"

#include "battle/base/phases.h"
#include "core/globals.h"
#include "core/input_slots.h"
#include "core/text/writer.h"
#include "engine/runtime.h"
#include "engine/sprite.h"

namespace battle {

void BattleBlcon::on_create() {
  text::Writer* w = eng::rt().create<text::Writer>(x + kTextInset, y + kTextInset);
  // A smaller depth is drawn in front, so the text covers the balloon.
  w->depth = depth - kTextNearer;
  mywriter = w->id;
}

void BattleBlcon::on_step() {
  if (!eng::rt().find(mywriter)) eng::rt().destroy(this);
}

void BattleBlcon::fields(eng::FieldSink& f) const { f.handle("mywriter", mywriter); }

BattleBlcon* enemyblcon(BlconOwner& self, double x, double y, double /*kind*/) {
  BattleBlcon* b = eng::rt().create<BattleBlcon>(x, y);
  b->sprite_index = eng::sprite_find("spr_battleblcon_long");
  self.myblcon = b->id;
  return b;
}

void blconskip(BlconOwner& self, double n) {
  eng::Runtime& r = eng::rt();
  if (n >= 0) {
    // A press jumps the timer to its limit, so the talk ends in this same call through the test
    // below.
    if (core::button1_p() && self.talktimer > n) self.talktimer = self.talkmax;
    self.talktimer += 1;
    if (self.talktimer >= self.talkmax) {
      // With its writer gone, a balloon ends itself in on_step().
      r.destroy_all<text::Writer>();
      core::g().mnfight = mnfight::kBullets;
    }
  } else if (n == -1 && !r.exists<text::Writer>()) {
    core::g().mnfight = mnfight::kBullets;
  }
}

}  // namespace battle
