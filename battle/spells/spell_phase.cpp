/*
 * Steps through the party slots, letting each acting hero pose and show its message. on_alarm
 * counts the actions and starts the first; on_step waits until spelldelay has passed and the
 * message is gone, then starts the next or finishes. start applies no effect itself: that comes
 * from the hero actor through spell_battle, which also replaces the wait.
 */
#include "battle/spells/spell_phase.h"

#include "battle/base/encounter_setup.h"
#include "battle/base/requests.h"
#include "battle/heroes/hero_parent.h"
#include "battle/spells/spelltext.h"
#include "core/globals.h"
#include "engine/runtime.h"

namespace battle {
namespace {

constexpr double kSpell = 2, kItem = 4;  // charaction

bool acts(size_t slot) {
  const double a = core::g().charaction[slot];
  return a == kSpell || a == kItem;
}

}  // namespace

void SpellPhase::on_create() {
  spelltimer = spelltotal = char_ = castyet = re_castyet = active = 0;
  alarm[0] = kIdle;
}

// The slot's hero takes its pose and the message of its action shows.
void SpellPhase::start(size_t slot) {
  core::Global& gl = core::g();
  eng::Runtime& r = eng::rt();
  if (auto* actor = r.find_as<HeroParent>(gl.charinstance[slot])) {
    actor->state = gl.charaction[slot] == kItem ? HeroParent::kItem : HeroParent::kSpell;
    actor->attacktimer = 0;
  }
  // The old message goes first, so spellwriter names the one writer on_step waits for.
  r.destroy(spellwriter);
  spelltext(*this, gl.charspecial[slot], static_cast<double>(slot));
  spellwriter = battletext_default(*this);
}

void SpellPhase::on_alarm(int n) {
  if (n != 0) return;
  const core::Global& gl = core::g();
  for (size_t i = 0; i < 3; ++i) {
    using_[i] = gotspell[i] = gotitem[i] = 0;
    if (!acts(i)) continue;
    spelltotal += 1;
    using_[i] = 1;
    (gl.charaction[i] == kItem ? gotitem : gotspell)[i] = 1;
    if (castyet == 0) {
      castyet = 1;
      char_ = static_cast<double>(i) + 1;
      start(i);
    }
  }
  active = 1;
  core::g().spelldelay = kMessageWait;
}

void SpellPhase::finish() {
  request_attackphase();
  eng::rt().destroy(spellwriter);
  eng::rt().destroy(this);
}

void SpellPhase::on_step() {
  if (active != 1) return;
  core::Global& gl = core::g();
  spelltimer += 1;
  if (spelltimer < gl.spelldelay || eng::rt().find(spellwriter)) return;
  // A single action ends the phase here without walking the other slots.
  if (char_ >= 3 || spelltotal == 1 || monsterpop() == 0) {
    // Handed to the attack bar, or (with no monster left) to the victory.
    finish();
    return;
  }
  const auto slot = static_cast<size_t>(char_);
  const bool starts = acts(slot);
  if (starts) {
    re_castyet = 1;
    start(slot);
  }
  // Written after start, so 90 stands until the cast itself sets another wait; a slot that doesn't
  // act costs just one step.
  gl.spelldelay = starts ? kMessageWait : 1;
  char_ += 1;
  // With slots 0 and 2 acting, char_ is 1 after on_alarm: slot 1 passes in one step and char_
  // becomes 2, then slot 2 starts and char_ becomes 3, which finishes.
  for (int k = 0; k < 2; ++k)
    if (char_ < 3 && !acts(static_cast<size_t>(char_))) char_ += 1;
  spelltimer = 0;
  re_castyet = 0;
}

void SpellPhase::fields(eng::FieldSink& f) const {
  f("using", using_);
  f("gotspell", gotspell);
  f("gotitem", gotitem);
  f("spelltotal", spelltotal);
  f("char", char_);
  f("castyet", castyet);
  f("re_castyet", re_castyet);
  f("spelltimer", spelltimer);
  f("active", active);
  f.handle("spellwriter", spellwriter);
  f.handle("battlewriter", battlewriter);
  f.handle("myface", myface);
  f("star", star);
  f("cancelattack", cancelattack);
}

}  // namespace battle
