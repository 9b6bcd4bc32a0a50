/*
 * Draws whichever battle menu is open, chosen by the global menu number, at positions relative to
 * the view origin. It takes no input: the highlighted entry comes from the cursor kept for each
 * menu and party slot, which the menu handling code moves. Target lists show names and health
 * bars, grids show six entries a page, and the ACT list marks the partners an action needs.
 * Drawing is not wholly passive, because the target lists and the ACT list also make the
 * highlighted actor flash.
 */
#include <cmath>
#include <string>

#include "battle/base/families.h"
#include "battle/battle_controller.h"
#include "battle/heroes/hero_parent.h"
#include "battle/menus.h"
#include "core/colours.h"
#include "core/globals.h"
#include "engine/font.h"
#include "engine/gfx.h"
#include "engine/runtime.h"
#include "engine/sprite.h"

namespace battle {
namespace {

using namespace core::colours;

uint32_t aqua() { return eng::merge_colour(kCyan, kBlue, 0.3); }

struct Pen {
  double xx, yy;  // the view origin
  void text(double x, double y, const std::string& s, uint32_t c) const {
    eng::draw_text_colour(xx + x, yy + y, s, c, c, c, c, 1);
  }
  // Corner colours run clockwise from the top left, so this order gives a left-to-right blend.
  void text2(double x, double y, const std::string& s, uint32_t left, uint32_t right) const {
    eng::draw_text_colour(xx + x, yy + y, s, left, right, right, left, 1);
  }
  void sprite(const char* name, double x, double y, uint32_t blend = kWhite, double yscale = 1) const {
    eng::draw_sprite_ext(eng::sprite_find(name), 0, xx + x, yy + y, 1, yscale, 0, blend, 1);
  }
  // Leaves the draw colour changed; draw_menus puts white back when it is done.
  void box(double x1, double y1, double x2, double y2, uint32_t c) const {
    eng::draw_set_colour(c);
    eng::draw_rectangle(xx + x1, yy + y1, xx + x2, yy + y2, false);
  }
};

// A charturn outside the party falls back to slot 0, so the result can be used as an index.
size_t turn() {
  const double s = core::g().charturn;
  return s >= 0 && s < core::kParty ? static_cast<size_t>(s) : 0;
}
double cursor(int menu) { return core::g().bmenucoord[static_cast<size_t>(menu)][turn()]; }
// Two entries share a row: 0 and 1 give 0, 2 and 3 give 1, 4 and 5 give 2.
double row_of(double p) { return std::floor(p / 2); }

// The highlighted actor flashes; the flash restarts when it was off.
template <class T>
void flash(eng::Id id) {
  if (auto* a = eng::rt().find_as<T>(id)) {
    if (a->flash == 0) a->fsiner = 0;
    a->flash = a->becomeflash = 1;
  }
}

bool some_monster_tired() {
  const core::Global& gl = core::g();
  if (gl.encounterno == 31) return false;
  for (size_t i = 0; i < core::kMonsters; ++i)
    if (gl.monster[i] == 1 && gl.monsterstatus[i] == 1) return true;
  return false;
}

// Shows a cost as a share of the full bar, rounded: with a maximum of 250, a cost of 80 reads "32%
// TP".
std::string percent(double cost) { return std::to_string(std::llround(cost / core::g().maxtension * 100)) + "% TP"; }

void grid_cursor(const Pen& pen, double c, double right_x) {
  // Entries 6 to 11 are the second page and reuse the same three rows. Entry 8 becomes 2, which is
  // even, so the heart stands at x 10 and y 385 + 30 = 415.
  const double p = c <= 5 ? c : c - 6;
  pen.sprite("spr_heart", static_cast<long>(p) % 2 == 0 ? 10 : right_x, 385 + 30 * row_of(p));
}

void monster_list(const Pen& pen, double c) {
  const core::Global& gl = core::g();
  pen.sprite("spr_heart", 55, 385 + 30 * c);
  flash<MonsterParent>(core::at_or(gl.monsterinstance, c, eng::noone));
  for (size_t i = 0; i < core::kMonsters; ++i) {
    // An absent monster leaves its row blank and the others don't close up, so the cursor value is
    // both the slot and the row.
    if (gl.monster[i] != 1) continue;
    const double y = 375 + 30.0 * static_cast<double>(i);
    const bool tired = gl.monsterstatus[i] == 1;
    const bool spareable = gl.mercymod[i] >= gl.mercymax[i];
    // Tired alone gives aqua across the name, spareable alone gives yellow, and both together run
    // from yellow to aqua. Encounter 31 never uses the aqua.
    uint32_t left = tired && gl.encounterno != 31 ? aqua() : kWhite, right = left;
    if (spareable) {
      left = kYellow;
      if (!tired) right = kYellow;
    }
    eng::draw_set_font(eng::font_find("fnt_mainbig"));
    // The font has to be set before measuring, since the marks and the comment are placed by this
    // width.
    const double w = eng::string_width(gl.monstername[i]);
    pen.text2(80, y, gl.monstername[i], left, right);
    if (tired) pen.sprite("spr_tiredmark", 80 + w + 40, y + 10);
    if (spareable) pen.sprite("spr_sparestar", 80 + w + 20, y + 10);
    pen.text(80 + w + 60, y, gl.monstercomment[i], kGrey);
    pen.box(510, y + 5, 590, y + 20, kDarkRed);
    // The check avoids dividing by zero. With 30 of 120 health the bar ends at 510 + 20 = 530.
    if (gl.monstermaxhp[i] > 0) pen.box(510, y + 5, 510 + 80 * gl.monsterhp[i] / gl.monstermaxhp[i], y + 20, kGreen);
  }
}

void hero_list(const Pen& pen, double c) {
  const core::Global& gl = core::g();
  pen.sprite("spr_heart", 55, 385 + 30 * c);
  flash<HeroParent>(core::at_or(gl.charinstance, c, eng::noone));
  for (size_t i = 0; i < core::kParty; ++i) {
    // The slot holds a hero id, and names and health are looked up by that id, not by the slot. An
    // id of 0 means an empty slot.
    const double h = gl.char_[i];
    if (!(h > 0)) continue;
    const double y = 375 + 30.0 * static_cast<double>(i);
    pen.text(80, y, core::at_or(gl.charname, h, std::string()), kWhite);
    pen.box(400, y + 5, 500, y + 20, kDarkRed);
    const double hp = core::at_or(gl.hp, h, 0), max = core::at_or(gl.maxhp, h, 0);
    // A hero at zero or below gets only the dark bar; a negative value would otherwise stretch the
    // green one to the left.
    if (hp > 0 && max > 0) pen.box(400, y + 5, 400 + 100 * hp / max, y + 20, kGreen);
  }
}

void spell_grid(const Pen& pen) {
  const core::Global& gl = core::g();
  const double h = gl.char_[turn()];
  const auto names = core::at_or(gl.spellnameb, h, {});
  const auto descs = core::at_or(gl.spelldescb, h, {});
  const auto costs = core::at_or(gl.spellcost, h, {});
  const auto spells = core::at_or(gl.spell, h, {});
  const double c = cursor(kSpellGrid);
  const double page = c <= 5 ? 0 : 1;
  grid_cursor(pen, c, 230);
  const bool tired = some_monster_tired();
  for (int r = 0; r < 3; ++r) {
    const double y = 375 + 30 * r;
    // On the second page the rows start at entries 6, 8 and 10.
    const double left = 6 * page + 2 * r, right = left + 1;
    uint32_t lc = kWhite;
    // Cost is tested first, so a spell the party can't afford is grey even when a monster is
    // tired.
    if (core::at_or(costs, left, 0) > gl.tension) lc = kGrey;
    else if (core::at_or(spells, left, 0) == 3 && tired) lc = aqua();
    pen.text(30, y, core::at_or(names, left, std::string()), lc);
    pen.text(260, y, core::at_or(names, right, std::string()),
             core::at_or(costs, right, 0) > gl.tension ? kGrey : kWhite);
  }
  pen.text(500, 375, core::at_or(descs, c, std::string()), kGrey);
  pen.text(500, 440, percent(core::at_or(costs, c, 0)), kOrange);
}

void item_grid(const Pen& pen, const BattleController& self) {
  const size_t s = turn();
  const double c = cursor(kItemGrid);
  grid_cursor(pen, c, 230);
  const double page = c <= 5 ? 0 : 1;
  for (int r = 0; r < 3; ++r) {
    const auto left = static_cast<size_t>(6 * page + 2 * r);
    pen.text(30, 375 + 30 * r, self.tempitemnameb[s][left], kWhite);
    pen.text(260, 375 + 30 * r, self.tempitemnameb[s][left + 1], kWhite);
  }
  // The two arrows use the bob with opposite signs, so they move as mirror images, up to 2 pixels
  // either way.
  const double bob = 2 * std::sin(self.s_siner / 10);
  // The arrow down appears only when the second page has a first entry.
  if (page == 0 && self.tempitem[s][6] != 0) pen.sprite("spr_morearrow", 470, 445 + bob);
  if (page == 1) pen.sprite("spr_morearrow", 470, 395 - bob, kWhite, -1);
  pen.text(500, 375, core::at_or(self.tempitemdescb[s], c, std::string()), kGrey);
}

void act_list(const Pen& pen, const BattleController& self) {
  const core::Global& gl = core::g();
  // The monster was picked in the target menu, and that menu's cursor still holds its slot.
  const double e = cursor(kActTarget);
  const double c = cursor(kActList);
  pen.sprite("spr_heart", static_cast<long>(c) % 2 == 0 ? 10 : 240, 385 + 30 * row_of(c));
  const auto actors = core::at_or(gl.actactor, e, {});
  const auto names = core::at_or(gl.actname, e, {});
  const auto costs = core::at_or(gl.actcost, e, {});
  auto head_colour = [&](size_t k) { return hero_missing(self, k) ? kGrey : kWhite; };
  for (size_t i = 0; i < 6; ++i) {
    const double co = i % 2 == 1 ? 230 : 0, ro = 30 * row_of(static_cast<double>(i));
    const double actor = actors[i];
    double shift = 0;
    // Actor codes: 2 needs Wenda, 3 needs Oberin, 4 needs both. A missing partner's head is drawn
    // grey.
    if (actor == 2 || actor == 4) pen.sprite("spr_headwenda", 30 + co, 375 + ro, head_colour(1));
    if (actor == 3) pen.sprite("spr_headoberin", 30 + co, 375 + ro, head_colour(2));
    if (actor == 4) pen.sprite("spr_headoberin", 60 + co, 375 + ro, head_colour(2));
    if (actor == 2 || actor == 3) shift = 36;
    // Two heads need more room: 36 * 1.8 = 64.8, rounded to 65.
    if (actor == 4) shift = std::round(36 * 1.8);
    // These match the conditions under which the menu refuses the action, so a grey name can't be
    // confirmed.
    const bool dim = act_partner_missing(self, actor) || costs[i] > gl.tension;
    pen.text(30 + shift + co, 375 + ro, names[i], dim ? kGrey : kWhite);
  }
  pen.text(500, 375, core::at_or(core::at_or(gl.actdesc, e, {}), c, std::string()), kGrey);
  if (gl.tensionselect > 0) pen.text(500, 440, percent(gl.tensionselect), kOrange);
  flash<MonsterParent>(core::at_or(gl.monsterinstance, e, eng::noone));
}

}  // namespace

void draw_menus(BattleController& self) {
  const core::Global& gl = core::g();
  const Pen pen{self.xx, self.yy};
  eng::draw_set_font(eng::font_find("fnt_mainbig"));
  eng::draw_set_halign(eng::fa_left);
  switch (static_cast<int>(gl.bmenuno)) {
    case kFightTarget:
    case kSpellEnemyTarget:
    case kActTarget:
    // The menu number also picks the cursor, so each target menu remembers its own position.
    case kSpareTarget: monster_list(pen, cursor(static_cast<int>(gl.bmenuno))); break;
    case kItemHeroTarget:
    case kSpellHeroTarget: hero_list(pen, cursor(static_cast<int>(gl.bmenuno))); break;
    case kSpellGrid: spell_grid(pen); break;
    case kItemGrid: item_grid(pen, self); break;
    case kActList: act_list(pen, self); break;
    default: break;
  }
  eng::draw_set_colour(kWhite);
}

}  // namespace battle
