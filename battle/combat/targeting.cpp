/*
 * Picks slots by their current state: monster targets move on to one still in battle, enemy
 * targets are drawn from charcantarget, and 3 means none is left.
 */
#include "battle/combat/targeting.h"

#include "core/globals.h"
#include "engine/system.h"

namespace battle {
namespace {
bool in_battle(int slot) { return core::g().monster[slot] == 1; }
}  // namespace

double target_moved(double& t) {
  // A value that names no slot (a target already given up) counts as the last slot.
  if (!(t == 0 || t == 1 || t == 2)) t = 2;
  // The checks cascade: from 0, with only monster 2 present, the target passes 1 and stops at 2.
  if (t == 0 && !in_battle(0)) t = 1;
  if (t == 1 && !in_battle(1)) t = 2;
  if (t == 2 && !in_battle(2)) {
    if (in_battle(0)) t = 0;
    else if (in_battle(1)) t = 1;
    else {
      t = 3;
      return 1;
    }
  }
  return 0;
}

double fight_target_moved(double slot) {
  double* t = core::slot(core::g().chartarget, slot);
  return t ? target_moved(*t) : 0;
}

double random_target_slot() {
  core::Global& gl = core::g();
  bool any = false;
  for (double c : gl.charcantarget) any = any || c == 1;
  // Without this exit the redraw loop below would never end.
  if (!any) return 3;
  int pick = 0;
  do pick = static_cast<int>(eng::irandom(2));
  while (gl.charcantarget[pick] != 1);
  gl.targeted[pick] = 1;
  return pick;
}

void mark_all_targeted() {
  core::Global& gl = core::g();
  for (int s = 0; s < core::kParty; ++s)
    if (gl.charcantarget[s] == 1) gl.targeted[s] = 1;
}

}  // namespace battle
