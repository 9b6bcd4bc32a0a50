/*
 * Keeps HP, TP and mercy within their limits and the slot flags in step with a hero's standing.
 * heal calls revive when a downed hero gets back to 0 or more; dead sets the opposite flags and
 * leaves HP to its caller. Unknown slots change nothing.
 */
#include "battle/combat/party_rules.h"

#include <algorithm>
#include <cmath>

#include "battle/combat/combat_sounds.h"
#include "core/globals.h"
#include "core/sound.h"

namespace battle {

int hero_in(double slot) {
  double h = core::at_or(core::g().char_, slot, 0);
  return h >= 1 && h < core::kHeroes ? static_cast<int>(h) : 0;
}

bool party_standing() {
  const core::Global& gl = core::g();
  for (int s = 0; s < core::kParty; ++s)
    if (int h = hero_in(s); h && gl.hp[h] > 0) return true;
  return false;
}

double heal(double slot, double amount) {
  core::Global& gl = core::g();
  int h = hero_in(slot);
  if (!h) return 0;
  double before = gl.hp[h];
  bool was_down = before <= 0;
  if (!(gl.hp[h] > gl.maxhp[h])) gl.hp[h] = std::min(gl.hp[h] + amount, gl.maxhp[h]);
  if (was_down && gl.hp[h] >= 0) {
    // With 90 maximum HP, healing 50 from -45 reaches 5, is lifted to 15, and returns 60. Healing
    // 20 reaches only -25, so the hero stays down.
    gl.hp[h] = std::max(gl.hp[h], std::ceil(gl.maxhp[h] / 6));
    revive(slot);
  }
  core::snd_stop(kSndHeal);
  core::snd_play(kSndHeal);
  return gl.hp[h] - before;
}

void healall(double amount) {
  for (int s = 0; s < core::kParty; ++s)
    if (hero_in(s)) heal(s, amount);
}

void revive(double slot) {
  core::Global& gl = core::g();
  if (double* m = core::slot(gl.charmove, slot)) *m = 1;
  if (double* c = core::slot(gl.charcantarget, slot)) *c = 1;
  if (double* d = core::slot(gl.chardead, slot)) *d = 0;
}

void dead(double slot) {
  core::Global& gl = core::g();
  // The command goes too, so a hero felled while defending no longer counts as defending.
  for (auto* a : {&gl.charmove, &gl.charcantarget, &gl.charaction, &gl.charspecial})
    if (double* v = core::slot(*a, slot)) *v = 0;
  if (double* d = core::slot(gl.chardead, slot)) *d = 1;
}

void tensionheal(double amount) {
  core::Global& gl = core::g();
  gl.tension = std::min(gl.tension + amount, gl.maxtension);
}

void mercyadd(double slot, double amount) {
  if (double* m = core::slot(core::g().mercymod, slot)) *m = std::max(*m + amount, 0.0);
}

}  // namespace battle
