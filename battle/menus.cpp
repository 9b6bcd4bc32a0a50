/*
 * Handles input for the battle menus and turns each hero's choices into an action. Each step,
 * command_menus runs the section for the open menu; a section moves that menu's stored cursor,
 * opens another menu or commits a choice. Commits write the target, face and action of the current
 * slot, then go on to the next hero or to the item and spell routines. The sections share
 * onebuffer and twobuffer, which must be negative before a button counts again, so a single press
 * can't pass through several menus at once.
 */
#include "battle/menus.h"

#include <functional>

#include "battle/base/families.h"
#include "battle/battle_controller.h"
#include "battle/battle_text.h"
#include "battle/choice.h"
#include "battle/combat/party_rules.h"
#include "core/catalogue/items.h"
#include "core/catalogue/spells.h"
#include "core/globals.h"
#include "core/input_slots.h"
#include "core/text/face_parent.h"
#include "core/text/small_face.h"
#include "core/text/writer.h"
#include "engine/runtime.h"

namespace battle {
namespace {

using Filled = std::function<bool(double)>;

size_t turn() {
  const double s = core::g().charturn;
  return s >= 0 && s < core::kParty ? static_cast<size_t>(s) : 0;
}

// Returns a reference into the global table, so assigning to it moves the cursor that the drawing
// code reads.
double& cursor(int menu) { return core::g().bmenucoord[static_cast<size_t>(menu)][turn()]; }

// The battle message and its faces in front of the panel (depth 3) or behind it (10).
void message_depth(BattleController& self, double depth) {
  eng::Runtime& r = eng::rt();
  if (auto* w = r.find_as<text::Writer>(self.battlewriter)) {
    w->depth = depth;
    // Set when the message goes behind the panel; bringing it back to the front does not clear it.
    if (depth == 10) w->skipme = 1;
  }
  r.with<text::FaceParent>([&](eng::Instance& f) { f.depth = depth; });
  r.with<text::SmallFace>([&](eng::Instance& f) { f.depth = depth; });
}

// The moves of the two-column grids (spells, items), on a list of 12 entries.
void grid_moves(double& c, const Filled& filled) {
  const bool even = static_cast<long>(c) % 2 == 0;
  if (core::right_p()) c = even ? (filled(c + 1) ? c + 1 : c) : c - 1;
  // Parity is worked out again because the move to the right just above may already have changed
  // c.
  if (core::left_p() && filled(1)) c = static_cast<long>(c) % 2 == 0 ? c + 1 : c - 1;
  if (core::down_p() && c < 10) {
    // From entry 5, down normally leads to 7. When the second page holds only entry 6, it goes
    // there instead, so that entry can still be reached.
    if (c == 5 && filled(6) && !filled(7)) c = 6;
    else if (filled(c + 2)) c += 2;
  }
  if (core::up_p() && c >= 2) c -= 2;
}

void command_row(BattleController& self) {
  core::Global& gl = core::g();
  const size_t s = turn();
  // The message is started again only when its writer no longer exists, for example after it was
  // removed while another menu was open.
  if (!eng::rt().find(self.battlewriter)) {
    gl.msg[0] = gl.battlemsg[0];
    gl.typer = gl.battletyper;
    battletext(self);
  }
  message_depth(self, 3);
  double& c = cursor(kCommandRow);
  // Each direction sets the other's buffer, so with both pressed in one step the right move does
  // not undo the left one. The row wraps between 0 and 4.
  if (core::left_p() && self.lbuffer < 0) {
    c = c == 0 ? 4 : c - 1;
    self.movenoise = 1;
    self.rbuffer = 1;
  }
  if (core::right_p() && self.rbuffer < 0) {
    c = c == 4 ? 0 : c + 1;
    self.movenoise = 1;
    self.lbuffer = 1;
  }
  if (core::button1_p() && self.twobuffer < 0) {
    self.onebuffer = 1;
    self.selnoise = 1;
    switch (static_cast<int>(c)) {
      case 0: gl.bmenuno = kFightTarget; break;
      // Hero id 1 gets the ACT targets here; the other heroes get the spell grid.
      case 1: gl.bmenuno = gl.char_[s] == 1 ? kActTarget : kSpellGrid; break;
      case 2:
        // With an empty item list the command row simply stays open.
        if (self.tempitem[s][0] != 0) {
          gl.bmenuno = kItemGrid;
          iteminfo_temp(self, static_cast<double>(s));
          double& ic = cursor(kItemGrid);
          // The stored cursor may lie past the end of a list that is now shorter. It walks back to
          // a filled entry: from 5, with only 0 to 2 filled, it stops at 2.
          for (int n = 0; n < 12 && ic > 0 && core::at_or(self.tempitem[s], ic, 0) == 0; ++n) ic -= 1;
        }
        break;
      case 3: gl.bmenuno = kSpareTarget; break;
      case 4:
        // This command needs no target, so it is committed at once and the turn passes on.
        tensionheal(40);
        gl.faceaction[s] = 4;
        gl.charaction[s] = 10;
        nexthero(self);
        break;
      default: break;
    }
  }
  // The first slot has no earlier hero to return to.
  if (core::button2_p() && self.onebuffer < 0 && gl.charturn > 0) {
    self.twobuffer = 1;
    self.movenoise = 1;
    prevhero(self);
  }
}

void spell_grid(BattleController& self) {
  core::Global& gl = core::g();
  const double h = gl.char_[turn()];
  const auto spells = core::at_or(gl.spell, h, {});
  const auto costs = core::at_or(gl.spellcost, h, {});
  message_depth(self, 10);
  // An id of 0 marks an empty entry, and the fallback makes positions outside the list count as
  // empty too.
  auto filled = [&](double i) { return core::at_or(spells, i, 0) != 0; };
  double& c = cursor(kSpellGrid);
  grid_moves(c, filled);
  const double price = core::at_or(costs, c, 0);
  // Refreshed on every step so the shown price follows the cursor; cancelling sets it back to 0.
  gl.tensionselect = price;
  if (core::button1_p() && self.onebuffer < 0 && filled(c) && price <= gl.tension) {
    self.onebuffer = 2;
    // The command row is only the default: spells that need a target replace it below, once
    // spellinfo has filled in spelltarget.
    gl.bmenuno = kCommandRow;
    self.selnoise = 1;
    core::spellinfo(self, core::at_or(spells, c, 0));
    if (self.spelltarget == 0) spellconsumeb(self);
    else if (self.spelltarget == 1) gl.bmenuno = kSpellHeroTarget;
    else if (self.spelltarget == 2) gl.bmenuno = kSpellEnemyTarget;
  }
  if (core::button2_p() && self.onebuffer < 0) {
    gl.tensionselect = 0;
    self.twobuffer = 1;
    gl.bmenuno = kCommandRow;
    self.movenoise = 1;
  }
}

void item_grid(BattleController& self) {
  core::Global& gl = core::g();
  const auto& column = self.tempitem[turn()];
  message_depth(self, 10);
  auto filled = [&](double i) { return i >= 0 && i < 12 && core::at_or(column, i, 0) != 0; };
  double& c = cursor(kItemGrid);
  // Steps back from an empty entry before the moves, and again after them, since a move may also
  // end on one.
  if (!filled(c) && c > 0) c -= 1;
  grid_moves(c, filled);
  if (!filled(c) && c > 0) c -= 1;
  if (core::button1_p() && self.onebuffer < 0 && filled(c)) {
    self.onebuffer = 2;
    gl.bmenuno = kCommandRow;
    self.selnoise = 1;
    core::iteminfo(self, core::at_or(column, c, 0));
    // Target kinds 0 and 2 use the item at once; kind 1 first asks for a hero.
    if (self.itemtarget == 0 || self.itemtarget == 2) itemconsumeb(self);
    else if (self.itemtarget == 1) gl.bmenuno = kItemHeroTarget;
  }
  if (core::button2_p() && self.onebuffer < 0) {
    self.twobuffer = 1;
    gl.bmenuno = kCommandRow;
    self.movenoise = 1;
  }
}

void act_list(BattleController& self) {
  core::Global& gl = core::g();
  const double e = cursor(kActTarget);
  const auto offers = core::at_or(gl.canact, e, {});
  const auto costs = core::at_or(gl.actcost, e, {});
  const auto actors = core::at_or(gl.actactor, e, {});
  auto offered = [&](double i) { return core::at_or(offers, i, 0) == 1; };
  double& c = cursor(kActList);
  const bool even = static_cast<long>(c) % 2 == 0;
  if (core::right_p()) c = even ? (offered(c + 1) ? c + 1 : c) : c - 1;
  if (core::left_p()) c = static_cast<long>(c) % 2 == 0 ? (offered(c + 1) ? c + 1 : c) : c - 1;
  // There are six entries, so down is possible only from the first two rows.
  if (core::down_p() && c < 4 && offered(c + 2)) c += 2;
  if (core::up_p() && c >= 2) c -= 2;
  const double price = core::at_or(costs, c, 0);
  gl.tensionselect = price;
  // An action with no listed actor counts as 1, which needs no partner.
  const double actor = core::at_or(actors, c, 1);
  if (core::button1_p() && self.onebuffer < 0 && !act_partner_missing(self, actor) && offered(c) &&
      gl.tension >= price) {
    self.onebuffer = 2;
    gl.bmenuno = kCommandRow;
    self.selnoise = 1;
    // The cost is taken here, when the action is confirmed, and the price preview is cleared with
    // it.
    gl.tension -= price;
    gl.tensionselect = 0;
    // Stored one higher than the cursor, so the first action is 1 and not 0.
    if (auto* m = eng::rt().find_as<MonsterParent>(core::at_or(gl.monsterinstance, e, eng::noone))) m->acting = c + 1;
    gl.acting[0] = 1;
    // charpos gives the slot the partner stands in. Code 4 marks slots 1 and 2 directly.
    if (actor == 2) *core::slot(gl.acting, self.charpos[1]) = 1;
    if (actor == 3) *core::slot(gl.acting, self.charpos[2]) = 1;
    if (actor == 4) gl.acting[1] = gl.acting[2] = 1;
    // Everyone taking part gets the same face and action, so this must be done before nexthero
    // moves the turn on.
    for (size_t i = 0; i < core::kParty; ++i)
      if (gl.acting[i] == 1) {
        gl.faceaction[i] = 6;
        gl.charaction[i] = 9;
      }
    nexthero(self);
  }
  // Goes back one stage, to the choice of monster, not to the command row.
  if (core::button2_p() && self.onebuffer < 0) {
    gl.tensionselect = 0;
    self.twobuffer = 1;
    gl.bmenuno = kActTarget;
    self.movenoise = 1;
  }
}

bool is_target_list(double menu) {
  for (int m : {kFightTarget, kSpellEnemyTarget, kActTarget, kSpareTarget, kItemHeroTarget, kSpellHeroTarget})
    if (menu == m) return true;
  return false;
}

void target_list(BattleController& self) {
  core::Global& gl = core::g();
  const size_t s = turn();
  const int menu = static_cast<int>(gl.bmenuno);
  message_depth(self, 10);
  if (core::button2_p() && self.onebuffer < 0) {
    self.twobuffer = 1;
    if (menu == kItemHeroTarget) gl.bmenuno = kItemGrid;
    else if (menu == kSpellHeroTarget || menu == kSpellEnemyTarget) gl.bmenuno = kSpellGrid;
    else gl.bmenuno = kCommandRow;
    self.movenoise = 1;
    // Leaving here keeps a cancel from also moving the cursor or confirming a target in the same
    // step.
    return;
  }
  const bool heroes = menu == kItemHeroTarget || menu == kSpellHeroTarget;
  auto present = [&](double i) {
    return heroes ? gl.char_[static_cast<size_t>(i)] > 0 : gl.monster[static_cast<size_t>(i)] == 1;
  };
  double& c = cursor(menu);
  // Settles the cursor on someone present before any move. With only slot 2 filled and the cursor
  // at 1, it goes 1, 0, then 2; the order of these lines matters.
  if (!(c >= 0 && c <= 2)) c = 0;
  if (c == 2 && !present(2)) c = 0;
  if (c == 0 && !present(0)) c = 1;
  if (c == 1 && !present(1)) c = 0;
  if (c == 0 && !present(0)) c = 2;
  // Down and up each try the next entry, then the one after it, in that direction.
  auto step = [&](double d) {
    for (double k = 1; k <= 2; ++k) {
      // Adding 3 keeps the sum positive before the remainder: up from 0 gives (0 - 1 + 3) % 3 = 2.
      // If nobody else is present, the cursor stays put and makes no sound.
      const double n = static_cast<double>((static_cast<long>(c) + static_cast<long>(d * k) + 3) % 3);
      if (present(n)) {
        c = n;
        self.movenoise = 1;
        return;
      }
    }
  };
  if (core::down_p()) step(1);
  if (core::up_p()) step(-1);
  if (core::button1_p() && self.onebuffer < 0) {
    self.onebuffer = 1;
    self.selnoise = 1;
    switch (menu) {
      case kFightTarget:
        gl.chartarget[s] = c;
        gl.faceaction[s] = 1;
        gl.charaction[s] = 1;
        nexthero(self);
        break;
      case kItemHeroTarget:
        gl.chartarget[s] = c;
        itemconsumeb(self);
        break;
      case kSpellHeroTarget:
      case kSpellEnemyTarget:
        gl.chartarget[s] = c;
        spellconsumeb(self);
        break;
      case kActTarget: {
        gl.bmenuno = kActList;
        // Another monster may offer fewer actions than the one last chosen, so the ACT cursor
        // walks back to an offered entry, or to 0.
        double& ac = cursor(kActList);
        const auto offers = gl.canact[static_cast<size_t>(c)];
        while (ac > 0 && core::at_or(offers, ac, 0) != 1) ac -= 1;
        self.onebuffer = 1;
        break;
      }
      case kSpareTarget:
        gl.faceaction[s] = 10;
        gl.chartarget[s] = c;
        gl.charaction[s] = 2;
        // Sparing goes through charspecial, the value that the actor's cast() hands to
        // run_spell_battle.
        gl.charspecial[s] = 100;
        nexthero(self);
        break;
      default: break;
    }
  }
}

}  // namespace

bool hero_missing(const BattleController& self, unsigned long k) {
  // The two tables are indexed differently: partner k is entry k in havechar but k + 1 in hp, so k
  // = 1 reads hp[2]. A partner at zero health counts as missing.
  return self.havechar[k] != 1 || core::g().hp[k + 1] <= 0;
}

bool act_partner_missing(const BattleController& self, double actor) {
  return ((actor == 2 || actor == 4) && hero_missing(self, 1)) || ((actor == 3 || actor == 4) && hero_missing(self, 2));
}

void command_menus(BattleController& self) {
  // Each section looks at the menu afresh, so a menu opened earlier in the step is served too.
  const core::Global& gl = core::g();
  // The order lets command row, grid and target list follow one another within a step. The ACT
  // list comes before the target list, so when it is opened from there it is first served on the
  // next step.
  if (gl.bmenuno == kCommandRow) command_row(self);
  if (gl.bmenuno == kSpellGrid) spell_grid(self);
  if (gl.bmenuno == kItemGrid) item_grid(self);
  if (gl.bmenuno == kActList) act_list(self);
  if (is_target_list(gl.bmenuno)) target_list(self);
}

}  // namespace battle
