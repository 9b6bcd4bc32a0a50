// The EQUIP page: a hero, one of the three slots, then an entry of the carried weapon or armor
// list, swapped in place with what the hero wears; previews of the change while browsing.
#include <algorithm>
#include <cmath>
#include <string>

#include "core/catalogue/gear.h"
#include "core/globals.h"
#include "core/input_slots.h"
#include "core/lists.h"
#include "core/sound.h"
#include "engine/gfx.h"
#include "engine/sprite.h"
#include "frontend/party_menu/dark_controller.h"
#include "frontend/party_menu/field_effects.h"
#include "frontend/party_menu/menu_draw.h"

namespace frontend {

namespace {
constexpr double kSndEquip = 73, kSndRefuse = 61;
// These steps are 12 plus the slot cursor (0 weapon, 1 and 2 armors), and each also indexes its
// own list cursor in submenucoord.
constexpr double kWeaponList = 12, kArmor1List = 13, kArmor2List = 14;
constexpr double kRepeatAt = 8, kRepeatBack = 6;  // a held key repeats at 8 held frames, then every 2
// Twelve entries seen through six rows: the last window starts at 6 and shows entries 6 to 11.
constexpr double kRows = 6, kLastEntry = 11, kLastPage = 6;

// Turns a stored double into an index below n. Negative, too large and NaN values become 0, so
// with n at 12 a cursor of 12 reads entry 0 and not past the end.
size_t idx(double v, size_t n) { return v >= 0 && v < static_cast<double>(n) ? static_cast<size_t>(v) : 0; }

// Hero id of the chosen party slot (0 for none).
size_t chosen_hero() {
  const core::Global& gl = core::g();
  return idx(core::at_or(gl.char_, gl.submenucoord[10], 0), core::kHeroes);
}

// Whether the hero may take a piece, by its three permission flags.
double allowed(double hero, double c1, double c2, double c3) {
  return hero == 1 ? c1 : hero == 2 ? c2 : hero == 3 ? c3 : 0;
}

// Held-key repeat: due on the press and whenever the held count reaches 8 (then back to 6).
bool repeat_due(bool held, bool pressed, double& hold) {
  if (!held) {
    hold = 0;
    return false;
  }
  hold += 1;
  const bool due = pressed || hold >= kRepeatAt;
  if (hold >= kRepeatAt) hold = kRepeatBack;
  return due;
}

// Both armor slots pick from the one gl.armor list and share pagemax[1], so their cursors have to
// agree or the other list could open with its heart outside the window. It acts only while submenu
// is 13 or 14, so call it before submenu goes back to 11.
void dmenu_armor_selection_match() {
  core::Global& gl = core::g();
  if (gl.submenu == kArmor1List) gl.submenucoord[14] = gl.submenucoord[13];
  if (gl.submenu == kArmor2List) gl.submenucoord[13] = gl.submenucoord[14];
}

// The entry under the list cursor of a list step, seen through the controller's list tables.
struct Entry {
  double id, at, df, mag, may;
  std::string name, desc, ability;
  double icon, abilityicon;
};
Entry entry_at(const DarkController& c, double step, double cursor, double hero) {
  const core::Global& gl = core::g();
  const size_t i = idx(cursor, 12);
  if (step == kWeaponList)
    return {gl.weapon[i],
            c.weaponat[i],
            c.weapondf[i],
            c.weaponmag[i],
            allowed(hero, c.weaponchar1[i], c.weaponchar2[i], c.weaponchar3[i]),
            c.weaponname[i],
            c.weapondesc[i],
            c.weaponability[i],
            c.weaponicon[i],
            c.weaponabilityicon[i]};
  return {gl.armor[i],
          c.armorat[i],
          c.armordf[i],
          c.armormag[i],
          allowed(hero, c.armorchar1[i], c.armorchar2[i], c.armorchar3[i]),
          c.armorname[i],
          c.armordesc[i],
          c.armorability[i],
          c.armoricon[i],
          c.armorabilityicon[i]};
}

// What a hero wears in slot 0 (weapon), 1 and 2 (armors), seen through the controller.
struct Worn {
  std::string name, desc, ability;
  double icon, abilityicon;
  bool empty;
};
// Armor counts as empty by its id of 0, the weapon by its looked-up name being a single space, so
// the controller's tables must be current.
Worn worn(const DarkController& c, size_t h, int slot) {
  const core::Global& gl = core::g();
  if (slot == 0)
    return {c.charweaponname[h], c.charweapondesc[h],        c.charweaponability[h],
            c.charweaponicon[h], c.charweaponabilityicon[h], c.charweaponname[h] == " "};
  if (slot == 1)
    return {c.chararmor1name[h], c.chararmor1desc[h],        c.chararmor1ability[h],
            c.chararmor1icon[h], c.chararmor1abilityicon[h], gl.chararmor1[h] == 0};
  return {c.chararmor2name[h], c.chararmor2desc[h],        c.chararmor2ability[h],
          c.chararmor2icon[h], c.chararmor2abilityicon[h], gl.chararmor2[h] == 0};
}

// Layout, relative to the view.
constexpr double kBoxL = 40, kBoxT = 88, kBoxR = 600, kBoxB = 408, kSplitX = 300, kSplitY = 200;
constexpr double kWornY = 116, kWornStep = 27;
constexpr double kListY = 228, kListStep = 27;
constexpr double kStatY = 226, kStatStep = 25, kAbilityY = 304, kAbilityStep = 25;
}  // namespace

// The carried lists and the worn gear made afresh; the lists start at their tops.
void DarkController::open_equip() {
  core::weaponinfo_all(*this);
  core::armorinfo_all(*this);
  core::weaponinfo_mine(*this);
  core::armorinfo_mine(*this);
  pagemax = {0, 0};
  core::g().charselect = core::g().submenucoord[10];
}

// Three levels on submenu: 10 picks the hero, 11 the slot, 12 to 14 an entry. The second button
// goes up one level, and from 10 back to the top bar. Each level returns, so one press cannot act
// on two levels in a frame.
void DarkController::step_equip() {
  core::Global& gl = core::g();
  const double step = gl.submenu;
  if (step == 10) {
    double& c = gl.submenucoord[10];
    // Wraps over the heroes counted by on_create: with chartotal 3, left from 0 gives 2 and right
    // from 2 gives 0.
    if (core::left_p()) c = c == 0 ? chartotal - 1 : c - 1;
    if (core::right_p()) c = c >= chartotal - 1 ? 0 : c + 1;
    gl.charselect = c;
    if (core::button1_p() && onebuffer < 0) {
      // Stops on_draw from drawing the top bar, which leaves the band free for draw_equip's
      // description.
      deschaver = 1;
      gl.submenucoord[11] = 0;
      gl.submenu = 11;
      onebuffer = 2;
    } else if (core::button2_p() && twobuffer < 0) {
      twobuffer = 2;
      gl.menuno = 0;
      gl.submenu = 0;
      gl.charselect = -1;
    }
    return;
  }
  if (step == 11) {
    double& c = gl.submenucoord[11];
    if (core::up_p()) c = c == 0 ? 2 : c - 1;
    if (core::down_p()) c = c == 2 ? 0 : c + 1;
    if (core::button1_p() && onebuffer < 0) {
      onebuffer = 2;
      gl.submenu = 12 + c;
      dmenu_armor_selection_match();
    } else if (core::button2_p() && twobuffer < 0) {
      deschaver = 0;
      twobuffer = 2;
      gl.submenu = 10;
    }
    return;
  }
  if (step < kWeaponList || step > kArmor2List) return;

  double& cursor = gl.submenucoord[static_cast<size_t>(step)];
  double& first = pagemax[step == kWeaponList ? 0 : 1];
  // The scrolling keeps cursor within first to first + 5. Going down from 5 with first at 0 gives
  // cursor 6, which is past 5, so first becomes 1; going up, first follows once the cursor drops
  // under it.
  if (repeat_due(core::up_h(), core::up_p(), hold_up)) {
    if (cursor > 0) cursor -= 1;
    if (cursor < first) first -= 1;
  }
  if (repeat_due(core::down_h(), core::down_p(), hold_down)) {
    if (cursor < kLastEntry) cursor += 1;
    if (cursor > first + kRows - 1 && first < kLastPage) first += 1;
  }

  if (core::button1_p() && onebuffer < 0) {
    onebuffer = 5;
    const size_t hero = chosen_hero();
    const size_t i = idx(cursor, 12);
    // Stays a space for hero 1 and for no hero, who have no message here.
    std::string comment = " ";
    double may = 0;
    if (step == kWeaponList) {
      // Loads this piece into the temp fields read just below, so it has to run first.
      core::weaponinfo(*this, gl.weapon[i]);
      if (hero == 2) comment = wmessage2temp;
      if (hero == 3) comment = wmessage3temp;
      may = allowed(static_cast<double>(hero), weaponchar1temp, weaponchar2temp, weaponchar3temp);
    } else {
      core::armorinfo(*this, gl.armor[i]);
      if (hero == 2) comment = amessage2temp;
      if (hero == 3) comment = amessage3temp;
      may = allowed(static_cast<double>(hero), armorchar1temp, armorchar2temp, armorchar3temp);
    }
    if (may == 1) {
      hold_up = hold_down = 0;
      core::snd_play(kSndEquip);
      if (step == kWeaponList) {
        // A swap leaves the old piece in the entry the new one came from, so no free entry is
        // needed and nothing is lost; an id of 0 moves like any other value. The tables hold
        // derived names and stats, so they are remade after it.
        std::swap(gl.charweapon[hero], gl.weapon[i]);
        core::weaponinfo_mine(*this);
        core::weaponinfo_all(*this);
      } else {
        std::swap(step == kArmor1List ? gl.chararmor1[hero] : gl.chararmor2[hero], gl.armor[i]);
        core::armorinfo_mine(*this);
        core::armorinfo_all(*this);
        dmenu_armor_selection_match();
      }
      twobuffer = 2;
      gl.submenu = 11;
    } else {
      core::snd_play(kSndRefuse);
    }
    // Runs on refusal too, and takes the party slot where the code above used the hero id.
    itemcomment(*this, gl.submenucoord[10], comment);
    return;
  }
  if (core::button2_p() && twobuffer < 0) {
    hold_up = hold_down = 0;
    twobuffer = 2;
    dmenu_armor_selection_match();
    gl.submenu = 11;
  }
}

void DarkController::draw_equip() {
  core::Global& gl = core::g();
  using namespace party_menu;
  const Pen pen{xx, yy};
  const double step = gl.submenu;
  const size_t h = chosen_hero();
  const double slot_cursor = gl.submenucoord[11];
  // Taken from the slot cursor and not from step, so the matching list already shows while a slot
  // is being chosen.
  const bool weapons = slot_cursor == 0;
  const bool in_list = step >= kWeaponList && step <= kArmor2List;
  // Advanced here per draw; divided by 20 below, it moves the arrowed heart to its next frame
  // every 20 draws.
  menusiner += 1;

  pen.dark_box(cur_jewel, kBoxL, kBoxT, kBoxR, kBoxB);
  pen.rect(kBoxL + 16, kSplitY - 1, kBoxR - 16, kSplitY + 1, kWhite);
  pen.rect(kSplitX - 1, kBoxT + 16, kSplitX + 1, kBoxB - 16, kWhite);
  pen.sprite("spr_dmenu_captions", 0, 56, 98, 2);
  pen.sprite("spr_dmenu_captions", 1, 316, 98, 2);
  pen.sprite("spr_dmenu_captions", 4, 56, 208, 2);
  pen.sprite("spr_dmenu_captions", weapons ? 3 : 2, 316, 208, 2);
  pen.font("fnt_mainbig");

  // The hero: name and the three party heads.
  pen.text(60, 138, core::at_or(gl.charname, static_cast<double>(h), std::string()), kWhite);
  for (int i = 0; i < core::kParty; ++i) {
    const bool chosen = gl.submenucoord[10] == i;
    const double head_x = 150 + 48.0 * i;
    pen.sprite("spr_equipchar", gl.char_[static_cast<size_t>(i)], head_x, 146, 2, kWhite, chosen ? 1 : 0.4);
    if (chosen && step == 10) pen.sprite("spr_heart_harrows", std::floor(menusiner / 20), head_x + 20, 136);
  }

  // What the hero wears.
  for (int s = 0; s < 3; ++s) {
    const double row_y = kWornY + kWornStep * s;
    // The heart replaces the slot's icon. Otherwise the weapon icon is frame hero id minus 1, and
    // the armors use frames 3 and 4.
    if (step == 11 && slot_cursor == s) pen.heart(320, row_y + 5);
    else pen.sprite("spr_dmenu_equip", s == 0 ? static_cast<double>(h) - 1 : 2.0 + s, 318, row_y + 2, 2);
    const Worn w = worn(*this, h, s);
    if (w.empty) {
      pen.text(372, row_y, "(无)", kDarkGrey);
    } else {
      pen.item_icon(346, row_y + 3, w.icon);
      pen.text(372, row_y, w.name, kWhite);
    }
  }

  // The list.
  const double first = pagemax[weapons ? 0 : 1];
  // Each list step moves its own cursor; the two armor cursors only meet on leaving a list.
  const double list_cursor = in_list ? gl.submenucoord[static_cast<size_t>(step)] : 0;
  const core::List& list = weapons ? gl.weapon : gl.armor;
  for (int r = 0; r < kRows; ++r) {
    const double e = first + r;
    const double row_y = kListY + kListStep * r;
    const Entry en = entry_at(*this, weapons ? kWeaponList : kArmor1List, e, static_cast<double>(h));
    pen.item_icon(340, row_y + 3, en.icon, en.may == 1 ? kWhite : kGrey);
    // An id of 0 is an empty entry and shows dashes whatever name the table holds.
    if (core::at_or(list, e, 0) == 0) pen.text(366, row_y, "---------", kDarkGrey);
    else pen.text(366, row_y, en.name, en.may == 1 ? kWhite : kGrey);
  }
  if (in_list) {
    pen.heart(316, kListY + kListStep * (list_cursor - first) + 5);
    // One mark for each entry, scrolled into view or not: from edge to edge 3 plain, 9 under the
    // cursor, 1 when empty. The cursor is tested first, so an empty entry under it is still large.
    for (int i = 0; i < 12; ++i) {
      const double cy = 240 + 10.0 * i, cx = 580;
      double grow = 0;
      if (i == list_cursor) grow = 3;
      else if (core::at_or(list, i, 0) == 0) grow = -1;
      pen.rect(cx - 2 - grow, cy - 2 - grow, cx + 1 + grow, cy + 1 + grow, kWhite);
    }
    const double bob = 3 * std::sin(cur_jewel / 12);
    const int arrow = eng::sprite_find("spr_morearrow");
    // One sprite serves both ways, flipped by a y scale of -1. These calls bypass pen, so they add
    // the view offset themselves.
    if (first > 0) eng::draw_sprite_ext(arrow, 0, xx + 576, yy + 226 - bob, 1, -1, 0, kWhite, 1);
    if (first < kLastPage) eng::draw_sprite_ext(arrow, 0, xx + 576, yy + 364 + bob, 1, 1, 0, kWhite, 1);
  }

  // The band: the description of the slot or entry under the cursor.
  if (step == 11) pen.text(20, 10, worn(*this, h, static_cast<int>(std::clamp(slot_cursor, 0.0, 2.0))).desc, kWhite);
  if (in_list)
    pen.text(20, 10, entry_at(*this, step, gl.submenucoord[static_cast<size_t>(step)], static_cast<double>(h)).desc,
             kWhite);

  // Stats, with the change the entry under the cursor would make.
  const int bonus_slot = step == kArmor1List ? 1 : step == kArmor2List ? 2 : 0;
  // Outside a list this is a zeroed entry whose may of 0 keeps preview off, so its differences are
  // never shown.
  const Entry under =
      in_list ? entry_at(*this, step, gl.submenucoord[static_cast<size_t>(step)], static_cast<double>(h)) : Entry{};
  const bool preview = in_list && under.may == 1;
  // total is the base stat plus all three slots; up is the entry's value minus what the slot being
  // changed gives now. With base 10 and slots 2, 1, 0, a weapon of 5 has total 13 and up 3, shown
  // as 16 (3) for attack.
  struct Stat {
    const char* label;
    double icon, total, up;
  };
  const Stat stats[3] = {
      {"攻击：", 1, gl.at[h] + gl.itemat[h][0] + gl.itemat[h][1] + gl.itemat[h][2],
       under.at - gl.itemat[h][bonus_slot]},
      {"防御：", 4, gl.df[h] + gl.itemdf[h][0] + gl.itemdf[h][1] + gl.itemdf[h][2],
       under.df - gl.itemdf[h][bonus_slot]},
      {"魔力：", 5, gl.mag[h] + gl.itemmag[h][0] + gl.itemmag[h][1] + gl.itemmag[h][2],
       under.mag - gl.itemmag[h][bonus_slot]},
  };
  for (int i = 0; i < 3; ++i) {
    const Stat& s = stats[i];
    const double row_y = kStatY + kStatStep * i;
    pen.item_icon(60, row_y + 3, s.icon);
    pen.text(86, row_y, s.label, kWhite);
    if (!preview) {
      pen.text(170, row_y, whole(s.total), kWhite);
      continue;
    }
    const uint32_t c = s.up > 0 ? kYellow : s.up < 0 ? kRed : kWhite;
    std::string v = whole(s.total + s.up);
    if (i == 0 && step == kWeaponList) v += " (" + whole(s.up) + ")";
    pen.text(170, row_y, v, c);
  }

  // Abilities of the three slots.
  for (int s = 0; s < 3; ++s) {
    const double row_y = kAbilityY + kAbilityStep * s;
    const Worn w = worn(*this, h, s);
    std::string text = w.ability;
    double icon = w.abilityicon;
    uint32_t c = kWhite;
    bool show_icon = true;
    // While browsing, the other slots go grey and only the slot being changed previews the entry:
    // red if it has no ability, white if it matches the worn one, yellow if it differs.
    if (in_list) {
      c = kDarkGrey;
      if (preview && s == bonus_slot) {
        text = under.ability;
        icon = under.abilityicon;
        c = under.ability == " " ? kRed : under.ability == w.ability ? kWhite : kYellow;
      }
    }
    if (text == " ") {
      text = "(无能力)";
      show_icon = false;
      // Only a worn slot outside the lists gets here in white; the red of an entry without an
      // ability stays.
      if (c == kWhite) c = kDarkGrey;
    }
    if (show_icon) pen.item_icon(60, row_y + 3, icon, in_list && c == kDarkGrey ? kDarkGrey : kOrange);
    pen.text(86, row_y, text, c);
  }
}

}  // namespace frontend
