/*
 * Passes the command choice between the party slots and keeps, for each slot, the TP and the item
 * list it starts from. Going forward saves the current tension in temptension and hands the item
 * column on; going back restores both, which undoes what was spent from that slot onwards.
 * Committing a spell or an item fills the slot's action fields first and then calls nexthero,
 * which moves the choice on or closes it with endturn.
 */
#include "battle/choice.h"

#include "battle/base/families.h"
#include "battle/battle_controller.h"
#include "battle/turn_flow.h"
#include "core/catalogue/items.h"
#include "core/globals.h"
#include "engine/runtime.h"

namespace battle {
namespace {

// Anything outside the party, NaN included, becomes slot 0, so the result can index the per-slot
// arrays directly.
size_t slot_of(double s) { return s >= 0 && s < core::kParty ? static_cast<size_t>(s) : 0; }

void copy_column(BattleController& self, size_t to, const std::array<double, core::kListSlots>& from) {
  for (size_t k = 0; k < 12; ++k) self.tempitem[to][k] = from[k];
}

}  // namespace

double charcan(double slot) {
  const core::Global& gl = core::g();
  const double h = core::at_or(gl.char_, slot, 0);
  if (h == 0 || core::at_or(gl.hp, h, 0) <= 0 || core::at_or(gl.acting, slot, 0) == 1 ||
      core::at_or(gl.charmove, slot, 0) == 0 || core::at_or(gl.charauto, h, 0) == 1)
    return 0;
  return 1;
}

// Slot 0 tries 1 and then 2, slot 1 tries only 2, and slot 2 has no successor, so it ends the
// turn.
void nexthero(BattleController& self) {
  core::Global& gl = core::g();
  const size_t from = slot_of(gl.charturn);
  double to = -1;
  if (from == 0) {
    if (gl.charmove[1] == 1 && charcan(1) == 1) to = 1;
    else if (gl.charmove[2] == 1 && charcan(2) == 1) to = 2;
  } else if (from == 1) {
    if (charcan(2) == 1 && gl.acting[1] == 0) to = 2;
  }
  if (to < 0) {
    endturn();
    return;
  }
  gl.charturn = to;
  gl.bmenuno = 0;
  const size_t n = static_cast<size_t>(to);
  // Saved after the previous hero's cost was taken: with 100 TP and a cost of 32, the next slot
  // stores 68.
  gl.temptension[n] = gl.tension;
  copy_column(self, n, self.tempitem[from]);
}

void prevhero(BattleController& self) {
  core::Global& gl = core::g();
  const size_t from = slot_of(gl.charturn);
  bool moved = false;
  if (from == 1 && gl.charmove[0] == 1) {
    gl.charturn = 0;
    moved = true;
  } else if (from == 2) {
    if (gl.charmove[1] == 1 && gl.acting[1] == 0) gl.charturn = 1;
    else if (gl.charmove[0] == 1) gl.charturn = 0;
    moved = true;  // staying at the last slot still counts as going back
  }
  // Read again after the move, so the clearing below hits the slot returned to, not the one just
  // left.
  const size_t now = slot_of(gl.charturn);
  if (moved) {
    gl.bmenuno = 0;
    gl.faceaction[now] = gl.chartarget[now] = gl.charaction[now] = gl.charspecial[now] = 0;
    self.movenoise = 1;
  }
  if (now == 0) {
    eng::rt().with<MonsterParent>([](MonsterParent& m) { m.acting = 0; });
    gl.acting.fill(0);
    gl.faceaction[1] = gl.chartarget[1] = gl.charaction[1] = gl.charspecial[1] = 0;
    gl.faceaction[2] = 0;
    gl.tension = gl.temptension[0];
    // The first slot starts from the real item list, which brings back what any hero had picked.
    copy_column(self, 0, gl.item);
  } else {
    gl.tension = gl.temptension[now];
    // Slot 1 takes slot 0's column as that hero left it, so only slot 1's own pick is given back.
    copy_column(self, now, self.tempitem[now - 1]);
  }
}

void spellconsumeb(BattleController& self) {
  core::Global& gl = core::g();
  const size_t s = slot_of(gl.charturn);
  gl.tension -= self.cost;
  gl.faceaction[s] = gl.charaction[s] = 2;
  const double h = gl.char_[s];
  const double cursor = gl.bmenucoord[2][s];
  gl.charspecial[s] = core::at_or(core::at_or(gl.spell, h, {}), cursor, 0);
  gl.tensionselect = 0;
  nexthero(self);
}

void itemconsumeb(BattleController& self) {
  core::Global& gl = core::g();
  const size_t s = slot_of(gl.charturn);
  const double cursor = gl.bmenucoord[4][s];
  gl.faceaction[s] = 3;
  gl.charaction[s] = 4;
  // Must be read before the shift, which puts the following entry under the cursor. An item of 5
  // is stored as 205.
  gl.charspecial[s] = 200 + core::at_or(self.tempitem[s], cursor, 0);
  if (self.usable == 1) itemshift_temp(self, cursor, static_cast<double>(s));
  nexthero(self);
}

void itemshift_temp(BattleController& self, double k, double c) {
  auto* column = core::slot(self.tempitem, c);
  if (!column || !(k >= 0) || k > 11) return;
  (*column)[12] = 0;
  // Entry 12 was zeroed as a spare, so the last step empties entry 11: for k = 10, entry 10 takes
  // 11 and 11 takes 0.
  for (auto i = static_cast<size_t>(k); i < 12; ++i) (*column)[i] = (*column)[i + 1];
}

void iteminfo_temp(BattleController& self, double c) {
  const auto* column = core::slot(self.tempitem, c);
  if (!column) return;
  const auto col = static_cast<size_t>(c);
  for (size_t i = 0; i < 12; ++i) {
    // The answer lands in the controller's own fields, which the next round overwrites, so it is
    // copied out at once.
    core::iteminfo(self, (*column)[i]);
    self.tempitemnameb[col][i] = self.itemnameb;
    self.tempitemdescb[col][i] = self.itemdescb;
    self.tempitemvalue[col][i] = 0;  // the catalogue keeps no prices
    self.tempitemusable[col][i] = self.usable;
  }
}

}  // namespace battle
