// The steps that choose a hero (an item or a spell for one) or light the whole party (an item
// for everyone, the toss confirmation).
#include "core/catalogue/items.h"
#include "core/globals.h"
#include "core/input_slots.h"
#include "frontend/party_menu/dark_controller.h"
#include "frontend/party_menu/field_effects.h"

namespace frontend {

namespace {
constexpr double kItemHero = 5, kSpellHero = 22;  // the two one-hero steps

size_t slot_index(double s) { return s >= 0 && s < core::kParty ? static_cast<size_t>(s) : 0; }

// The item in the use grid's cursor slot, used as the controller; the slot goes when used up.
void use_grid_item(DarkController& self) {
  core::Global& gl = core::g();
  const double slot = gl.submenucoord[2];
  itemuse(self, core::at_or(gl.item, slot, 0));
  if (self.usable == 1) core::itemshift(self, slot, 0);
  core::itemdesc(self);
}

// Hero and slot of the spell the powers page has chosen.
struct Chosen {
  size_t hero, slot;
};
Chosen chosen_spell() {
  const core::Global& gl = core::g();
  const double h = core::at_or(gl.char_, gl.submenucoord[20], 0);
  const double s = gl.submenucoord[21];
  return {h >= 0 && h < core::kHeroes ? static_cast<size_t>(h) : 0, s >= 0 && s < 12 ? static_cast<size_t>(s) : 0};
}
}  // namespace

void DarkController::step_one_hero() {
  core::Global& gl = core::g();
  const bool items = gl.submenu == kItemHero;
  const bool spells = gl.submenu == kSpellHero;
  if (!items && !spells) return;
  double& cursor = gl.submenucoord[static_cast<size_t>(gl.submenu)];
  gl.charselect = cursor;
  for (double& f : gl.faceaction) f = 0;
  gl.faceaction[slot_index(gl.charselect)] = 7;
  if (core::left_p()) cursor = cursor == 0 ? chartotal - 1 : cursor - 1;
  if (core::right_p()) cursor = cursor >= chartotal - 1 ? 0 : cursor + 1;

  if (core::button1_p() && onebuffer < 0) {
    onebuffer = 2;
    if (items) {
      use_grid_item(*this);
      gl.submenu = 2;
      gl.faceaction[slot_index(gl.charselect)] = 0;
      gl.charselect = -1;
    } else {
      const Chosen c = chosen_spell();
      spell_overworld(*this, gl.spell[c.hero][c.slot]);
      gl.tension -= gl.spellcost[c.hero][c.slot];
    }
  }
  close = 0;
  if (core::button2_p() && twobuffer < 0) close = 1;
  if (spells) {
    const Chosen c = chosen_spell();
    if (gl.spellcost[c.hero][c.slot] > gl.tension) close = 1;
  }
  const bool still_open = (items && gl.submenu == kItemHero) || (spells && gl.submenu == kSpellHero);
  if (close == 1 && still_open) {
    gl.faceaction[slot_index(gl.charselect)] = 0;
    gl.charselect = -1;
    twobuffer = 2;
    gl.submenu = items ? 2 : 21;
  }
}

// TALK: no path opens it; its cancel goes back to the top bar.
void DarkController::step_talk() {
  if (core::button2_p() && twobuffer < 0) {
    twobuffer = 2;
    core::g().menuno = 0;
  }
}

void DarkController::step_whole_party() {
  core::Global& gl = core::g();
  if (!(gl.submenu == 6 || gl.submenu == 7)) return;
  gl.charselect = 3;
  for (double& f : gl.faceaction) f = 7;
  if (core::button1_p() && onebuffer < 0) {
    onebuffer = 2;
    for (double& f : gl.faceaction) f = 0;
    if (gl.submenu == 6) {
      use_grid_item(*this);
      gl.charselect = -1;
      gl.submenu = 2;
    } else {
      const double slot = gl.submenucoord[2];
      throwitem = core::at_or(gl.item, slot, 0);
      core::itemshift(*this, slot, 0);
      core::itemdesc(*this);
      gl.charselect = -1;
      gl.submenu = 3;
      if (throwitem == 4 && (gl.char_[1] == 3 || gl.char_[2] == 3)) manual_toss_dialogue(*this);
    }
    return;
  }
  if (core::button2_p() && twobuffer < 0) {
    for (double& f : gl.faceaction) f = 0;
    gl.submenu = gl.submenu == 6 ? 2 : 3;
    gl.charselect = -1;
    twobuffer = 2;
  }
}

}  // namespace frontend
