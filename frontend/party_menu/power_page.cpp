// The POWER page: one hero's totals, character rows and description, and the known spells
// with their costs; a spell usable outside battle can be cast on a hero.
#include <cmath>
#include <string>

#include "core/catalogue/spells.h"
#include "core/globals.h"
#include "core/input_slots.h"
#include "engine/font.h"
#include "engine/system.h"
#include "frontend/party_menu/dark_controller.h"
#include "frontend/party_menu/field_effects.h"
#include "frontend/party_menu/menu_draw.h"

namespace frontend {

namespace {
constexpr double kHealPrayer = 2;
constexpr double kJoke = 99;  // dograndom at or above this shows the dog

// Turns a stored number into an array index, dropping any fraction; a negative, too large or NaN
// value falls back to 0, so idx(12, 12) gives 0 instead of reading past the end.
size_t idx(double v, size_t n) { return v >= 0 && v < static_cast<double>(n) ? static_cast<size_t>(v) : 0; }
// The cursor in submenucoord[20] counts party slots, not heroes, so char_ translates it: with
// char_[1] at 3, cursor 1 gives hero 3. A slot off the array gives 0, for which description()
// returns an empty string.
size_t chosen_hero() {
  const core::Global& gl = core::g();
  return idx(core::at_or(gl.char_, gl.submenucoord[20], 0), core::kHeroes);
}

// The three-line description of a hero; the last rule that holds wins.
std::string description(size_t h) {
  const core::Global& gl = core::g();
  // Both flags are tested after the plot, weapon and flag cases, so they override them. For hero 1
  // the combined case has to come last, or the plain fun text would replace it.
  const bool fun = gl.silly_mode == 1, solo = gl.tarn_solo == 1;
  std::string d;
  if (h == 1) {
    d = "LV1 人类#一具装有人类#灵魂的躯体。";
    if (gl.plot >= 30) d = "LV1 领队#用各种【行动】#引导着队伍。";
    if (core::at_or(gl.flag, 252, 0) == 1) d = "LV1 床铺调查员#莫名其妙地#调查了所有床。";
    if (solo) d = "LV1 孤独的人类#没有人领导，#但它非常强。";
    if (fun) d = "LV1 领队#指挥党。#有隐藏的力量。";
    if (fun && solo) d = "LV1 孤独的人类#没有人领导。#有隐藏的力量。";
  } else if (h == 2) {
    d = "LV1 刻薄女孩#除了打架#什么都不会做。";
    if (gl.plot >= 154) d = "LV1 黑暗骑士#使用黑暗能量#造成伤害。";
    // Two lines only: draw_power() writes the third itself, narrower, when silly_mode is 1 and the
    // hero is 2, so the two conditions must stay in step.
    if (fun) d = "LV1 致命骑士#使用会造成损害";
  } else if (h == 3) {
    d = "LV1 孤独的王子#暗世界生物。#没有臣民。";
    if (gl.charweapon[3] == 9) d = "LV1 刺毛王子#使用他结实的#围巾造成伤害。";
    if (gl.charweapon[3] == 10) d = "LV1 毛茸茸王子#弱小，但有不错的#治疗能力。";
    if (fun) d = "LV1 坏蛋王子#别惹他，否则#你就死定了！";
  }
  return d;
}

// A character row: label (drawn at `squeeze` of its width), icon (-1 none) and value text.
struct CharRow {
  std::string label;
  double icon = -1;
  std::string value;
  uint32_t colour = party_menu::kWhite;
  double squeeze = 1;
  // The two work together: with charweapon[3] at 10, row4() asks for icon 12 twice, which
  // draw_power() puts at x 200 and 220.
  double repeat_icon = -1, repeats = 0;  // a row of icons in place of a value
  bool dog = false;
};

// silly_mode is tested before the joke, so hero 3 gets no dog row in that mode whatever dograndom
// holds. step_power() rolls dograndom from 1 to 100, so 99 and 100 bring the joke out.
CharRow row3(size_t h, double dograndom) {
  const core::Global& gl = core::g();
  if (h == 1) {
    if (dograndom >= kJoke) return {"狗：", -1, "", party_menu::kWhite, 1, -1, 0, true};
    return {"???", -1, "", party_menu::kDarkGrey};
  }
  if (h == 2) return {"粗暴度：", 13, gl.plot < 154 ? "100" : "99"};
  if (gl.silly_mode == 1) return {"野蛮度：", 13, "999", party_menu::kWhite, 0.8};
  if (dograndom >= kJoke) return {"狗度：", 11, "1"};
  return {"仁慈度：", 10, "100"};
}

CharRow row4(size_t h) {
  const core::Global& gl = core::g();
  if (h == 1) return {"???", -1, "", party_menu::kDarkGrey};
  if (h == 2) return {"野蛮度：", 13, core::at_or(gl.flag, 214, 0) == 1 ? "101" : "100", party_menu::kWhite, 0.8};
  return {"毛茸度：", 12, "", party_menu::kWhite, 0.8, 12, gl.charweapon[3] == 10 ? 2.0 : 1.0};
}

// The icons stand clear of the box's frame, where the EQUIP page has the same ones.
constexpr double kRowsY = 218, kRowStep = 25, kIconX = 60, kLabelX = 86;
}  // namespace

// usable is cleared whatever the id, but only kHealPrayer goes on to do something: it passes
// charselect and 100 to healitem().
void spell_overworld(DarkController& self, double id) {
  self.usable = 0;
  if (id == kHealPrayer) healitem(self, core::g().charselect, 100);
}

// The hero cursor keeps its place; the spell tables are made afresh.
void DarkController::open_power() { core::spellinfo_all(*this); }

void DarkController::step_power() {
  core::Global& gl = core::g();
  step_one_hero();  // step 22
  if (gl.submenu == 20) {
    double& c = gl.submenucoord[20];
    const bool left = core::left_p() != 0, right = core::right_p() != 0;
    // Wraps round the party: with chartotal at 3, left from 0 goes to 2 and right from 2 goes to
    // 0. Left and right together cancel out.
    if (left) c = c == 0 ? chartotal - 1 : c - 1;
    if (right) c = c >= chartotal - 1 ? 0 : c + 1;
    // A whole number from 1 to 100 for each move while the party has company.
    if ((left || right) && chartotal >= 2) dograndom = static_cast<double>(eng::irandom_range(1, 100));
    if (core::button1_p() && onebuffer < 0) {
      deschaver = 1;
      gl.submenu = 21;
      onebuffer = 2;
    } else if (core::button2_p() && twobuffer < 0) {
      twobuffer = 2;
      gl.menuno = 0;
      gl.submenu = 0;
      gl.charselect = -1;
    }
    return;
  }
  if (gl.submenu != 21) return;
  const size_t h = chosen_hero();
  double& c = gl.submenucoord[21];
  if (core::up_p() && c > 0) c -= 1;
  // The cursor stops before the first empty slot, so with spells in slots 0 and 1 it can't pass 1.
  // The page draws six slots, hence the limit of 5.
  if (core::down_p() && c < 5 && gl.spell[h][idx(c + 1, 12)] != 0) c += 1;
  const size_t s = idx(c, 12);
  if (core::button1_p() && onebuffer < 0) {
    // Tension is compared with the cost but not spent here. If a test fails nothing changes, not
    // even onebuffer, and the player stays in the list.
    if (gl.spellusable[h][s] == 1 && gl.tension >= gl.spellcost[h][s] && gl.spelltarget[h][s] == 1) {
      gl.submenu = 22;
      onebuffer = twobuffer = 2;
    }
  } else if (core::button2_p() && twobuffer < 0) {
    deschaver = 0;
    onebuffer = twobuffer = 2;
    // c refers to submenucoord[21], so the next visit to the list starts at the top spell,
    // whichever hero is picked.
    c = 0;
    gl.submenu = 20;
  }
}

void DarkController::draw_power() {
  using namespace party_menu;
  core::Global& gl = core::g();
  const Pen pen{xx, yy};
  const size_t h = chosen_hero();
  pen.dark_box(cur_jewel, 40, 88, 600, 408);
  pen.rect(56, 189, 584, 191, kWhite);
  pen.rect(299, 200, 301, 392, kWhite);
  pen.sprite("spr_dmenu_captions", 0, 56, 98, 2);
  pen.sprite("spr_dmenu_captions", 4, 56, 198, 2);
  pen.sprite("spr_dmenu_captions", 5, 316, 198, 2);
  pen.sprite("spr_dmenu_captions", 6, 540, 202, 1);
  pen.font("fnt_mainbig");

  pen.text(60, 138, core::at_or(gl.charname, static_cast<double>(h), std::string()), kWhite);
  for (int i = 0; i < core::kParty; ++i) {
    const bool chosen = gl.submenucoord[20] == i;
    const double head_x = 150 + 48.0 * i;
    pen.sprite("spr_equipchar", gl.char_[static_cast<size_t>(i)], head_x, 140, 2, kWhite, chosen ? 1 : 0.4);
    if (chosen && gl.submenu == 20) pen.sprite("spr_heart_harrows", std::floor(menusiner / 20), head_x + 20, 130);
  }
  const std::string desc = description(h);
  pen.text(330, 100, desc, kWhite);
  if (h == 2 && gl.silly_mode == 1)
    pen.text_scaled(330, 100 + 2 * eng::string_height("A"), "差不多什么都可以。", 0.9, kWhite);

  // Character rows.
  const double totals[3] = {gl.at[h] + gl.itemat[h][0] + gl.itemat[h][1] + gl.itemat[h][2],
                            gl.df[h] + gl.itemdf[h][0] + gl.itemdf[h][1] + gl.itemdf[h][2],
                            gl.mag[h] + gl.itemmag[h][0] + gl.itemmag[h][1] + gl.itemmag[h][2]};
  const char* const labels[3] = {"攻击：", "防御：", "魔力："};
  const double icons[3] = {1, 4, 5};
  CharRow rows[6];
  for (int i = 0; i < 3; ++i) rows[i] = {labels[i], icons[i], whole(totals[i])};
  rows[3] = row3(h, dograndom);
  rows[4] = row4(h);
  rows[5] = {"胆量：", 9, "", kWhite, 1, 9, h == 1 ? 1.0 : h == 2 ? 2.0 : 0.0};
  for (int i = 0; i < 6; ++i) {
    const CharRow& r = rows[i];
    const double row_y = kRowsY + kRowStep * i;
    if (r.icon >= 0) pen.item_icon(kIconX, row_y + 3, r.icon);
    pen.text_scaled(kLabelX, row_y, r.label, r.squeeze, r.colour);
    if (!r.value.empty()) pen.text(200, row_y, r.value, r.colour);
    for (double k = 0; k < r.repeats; ++k) pen.item_icon(200 + 20 * k, row_y + 3, r.repeat_icon);
    // threebuffer serves as the clock: at -60 the frame is 2, and it rises by one for each 30
    // further below zero.
    if (r.dog) pen.sprite("spr_dog_sleep", std::floor(-threebuffer / 30), 190, row_y - 8, 2);
  }

  // Spells.
  for (int s = 0; s < 6; ++s) {
    // An empty slot is skipped but keeps its row, so row number and cursor position stay equal.
    if (gl.spell[h][static_cast<size_t>(s)] == 0) continue;
    const double row_y = kRowsY + kRowStep * s;
    const double spell_cost = gl.spellcost[h][static_cast<size_t>(s)];
    // White means usable and affordable at the present tension; step_power() asks for spelltarget
    // 1 as well.
    const bool castable = gl.spellusable[h][static_cast<size_t>(s)] == 1 && spell_cost <= gl.tension;
    const uint32_t c = castable ? kWhite : kGrey;
    // Falls back to 250 when maxtension is zero or less, which avoids dividing by zero. The cost
    // is shown as a share of the maximum: 80 of 250 reads 32%.
    const double max = gl.maxtension > 0 ? gl.maxtension : 250;
    pen.text(336, row_y, whole(spell_cost / max * 100) + "%", c);
    pen.text(410, row_y, gl.spellname[h][static_cast<size_t>(s)], c);
  }
  if (gl.submenu == 21) pen.heart(312, kRowsY + kRowStep * gl.submenucoord[21] + 5);
  if (deschaver == 1) pen.text(20, 10, gl.spelldesc[h][idx(gl.submenucoord[21], 12)], kWhite);
}

}  // namespace frontend
