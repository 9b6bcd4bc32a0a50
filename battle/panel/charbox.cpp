/*
 * Draws the party's boxes and, during a fight, their command buttons, at positions worked out from
 * the PanelState that the caller passes in. charbox() is the entry: for each hero present it finds
 * the slot's x, moves the raise offset mmy by one frame, then paints buttons, box and row from
 * back to front. Hero data is indexed by hero id - 1, while turn, selection and face go by party
 * slot, so the two must not be mixed. The animation state lives in PanelState and advances on
 * every call, so calling charbox() twice in a frame doubles its speed.
 */
#include "battle/panel/charbox.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "battle/base/phases.h"
#include "core/globals.h"
#include "engine/font.h"
#include "engine/gfx.h"
#include "engine/mathx.h"
#include "engine/sprite.h"

namespace battle {
namespace {

constexpr double kPanelW = 212;
constexpr int kButtons = 5;
constexpr double kButtonX[kButtons] = {15, 50, 85, 120, 155};

// Per hero id - 1: the head, the name, and the second button (ACT for the first hero, MAGIC
// for the others).
struct HeroArt {
  const char* head;
  const char* name;
  const char* second;
};
constexpr HeroArt kArt[3] = {
    {"spr_headtarn", "spr_bnametarn", "spr_btact"},
    {"spr_headwenda", "spr_bnamewenda", "spr_btmagic"},
    {"spr_headoberin", "spr_bnameoberin", "spr_btmagic"},
};
// The second entry is null because draw_buttons() takes that sprite from HeroArt::second; looking
// it up from this table would pass a null name.
constexpr const char* kButtonSprites[kButtons] = {"spr_btfight", nullptr, "spr_btitem", "spr_btspare", "spr_btdefend"};
constexpr int kSpareButton = 3, kMagicButton = 1;

uint32_t colour(double c) { return static_cast<uint32_t>(c); }

int spr(const char* name) { return eng::sprite_find(name); }

// Whether any monster still in battle may be spared now.
bool any_spareable() {
  const core::Global& gl = core::g();
  for (int i = 0; i < core::kMonsters; ++i)
    if (gl.monster[i] == 1 && gl.mercymod[i] >= 100) return true;
  return false;
}

// Whether the third hero's MAGIC should glow: a tired monster to pacify and the TP for it.
bool pacify_ready() {
  const core::Global& gl = core::g();
  if (gl.encounterno == 31 || gl.tension < 40) return false;
  for (int i = 0; i < core::kMonsters; ++i)
    if (gl.monster[i] == 1 && gl.monsterstatus[i] == 1) return true;
  return false;
}

// The buttons stay at a fixed height and ignore mmy: the box painted after them covers their strip
// while it is down and uncovers it as it rises.
void draw_buttons(const PanelState& s, int hero, double slot, double xchunk) {
  const core::Global& gl = core::g();
  const bool current = gl.charturn == slot;
  const double turn = gl.charturn;
  // bmenucoord is indexed by charturn, so values outside 0 to 19 give -1, which matches no button.
  const double highlighted = (turn >= 0 && turn < 20) ? gl.bmenucoord[0][static_cast<size_t>(turn)] : -1;
  const double by = 485 - s.bp + s.yy;
  const double glow = 0.4 + 0.4 * std::sin(gl.time / 6);
  for (int b = 0; b < kButtons; ++b) {
    const int sprite = spr(b == kMagicButton ? kArt[hero].second : kButtonSprites[b]);
    const double bx = s.xx + xchunk + kButtonX[b];
    eng::draw_sprite(sprite, current && highlighted == b ? 1 : 0, bx, by);
    if (!current) continue;
    const bool glows = (b == kSpareButton && any_spareable()) || (b == kMagicButton && hero == 2 && pacify_ready());
    if (glows) eng::draw_sprite_ext(sprite, 2, bx, by, 1, 1, 0, 0xFFFFFF, glow);
  }
}

// White, yellow at a quarter of the maximum or less, red when down.
uint32_t hp_colour(double hp, double maxhp) {
  if (hp <= 0) return 255;
  // A zero maximum skips the division and gives white. 25 of 120 is 0.21, so yellow; 60 of 110 is
  // 0.55, so white.
  if (maxhp > 0 && hp / maxhp <= 0.25) return 65535;
  return 0xFFFFFF;
}

void draw_row(const PanelState& s, int hero, double slot, double xchunk, double mmy) {
  const core::Global& gl = core::g();
  const double x0 = s.xx + xchunk;
  const double yb = s.bpoff + (gl.fighting == 1 ? 336 : 430) + mmy;
  const double face = (slot >= 0 && slot < core::kParty) ? gl.faceaction[static_cast<size_t>(slot)] : 0;
  eng::draw_sprite(spr(kArt[hero].head), face, x0 + 13, yb);
  eng::draw_sprite(spr(kArt[hero].name), 0, x0 + 51, yb + 3);
  eng::draw_sprite(spr("spr_hpname"), 0, x0 + 109, yb + 11);

  const double hp = gl.hp[hero + 1], maxhp = gl.maxhp[hero + 1];
  const int font = eng::draw_get_font();
  const eng::HAlign ha = eng::draw_get_halign();
  const eng::VAlign va = eng::draw_get_valign();
  eng::draw_set_font(gl.hpfont);
  eng::draw_set_halign(eng::fa_right);
  eng::draw_set_valign(eng::fa_top);
  eng::draw_set_colour(hp_colour(hp, maxhp));
  eng::draw_text(x0 + 160, yb - 2, eng::whole_text(hp));
  eng::draw_sprite(spr("spr_hpslash"), 0, x0 + 159, yb - 4);
  eng::draw_text(x0 + 205, yb - 2, eng::whole_text(maxhp));
  eng::draw_set_font(font);
  eng::draw_set_halign(ha);
  eng::draw_set_valign(va);

  eng::draw_set_colour(128);
  eng::draw_rectangle(x0 + 128, yb + 11, x0 + 203, yb + 19, false);
  if (hp > 0 && maxhp > 0) {
    eng::draw_set_colour(colour(s.charcolor));
    // Rounding up keeps a sliver of bar for a living hero: 1 of 110 HP is 0.68 of a pixel and
    // becomes 1.
    eng::draw_rectangle(x0 + 128, yb + 11, x0 + 128 + std::ceil(hp / maxhp * 75), yb + 19, false);
  }
}

}  // namespace

// From 0 the offset goes to -12, -18, -24, then by 2 to -32, where it rests, because each test
// sees the value the line before it left.
double panel_rise(double mmy) {
  if (mmy > -32) mmy -= 2;
  if (mmy > -24) mmy -= 4;
  if (mmy > -16) mmy -= 6;
  if (mmy > -8) mmy -= 8;
  if (mmy < -32) mmy = -64;
  return mmy;
}

// From -32 it takes three frames: -17, -2, 0.
double panel_fall(double mmy) { return mmy < -14 ? mmy + 15 : 0; }

double charbox_x(const PanelState& s, double slot) {
  struct Layout {
    double total;
    double x[3];
  };
  static constexpr Layout kLayouts[] = {{3, {0, 212, 424}}, {2, {106, 326, 0}}, {1, {212, 0, 0}}};
  // An absent hero's slot of -1, or a party size not listed, falls through to 0.
  for (const Layout& l : kLayouts)
    if (s.chartotal == l.total && slot >= 0 && slot < l.total) return l.x[static_cast<size_t>(slot)];
  return 0;
}

void selectionmatrix(PanelState& s, double x, double y) {
  s.s_siner += 2;
  eng::draw_set_colour(colour(s.charcolor));
  eng::draw_rectangle(x, y, x + 210, y + 3, false);
  for (int i = 0; i < 12; ++i) {
    // 31.4 / 60 is a sixth of pi, so the twelve lines spread evenly over a full sine cycle, and
    // those in the negative half are skipped.
    const double m = (s.s_siner + i * 31.4159265358979) / 60;
    const double a = std::sin(m);
    if (a <= 0) continue;
    eng::draw_set_alpha(a);
    eng::draw_rectangle(x, y, x + 1, y + 33, false);
    eng::draw_rectangle(x + 210, y, x + 211, y + 33, false);
    // In the falling half the sine drops from 1 to 0, so `in` shrinks from 30 to 0 and the extra
    // pair travels 30 pixels inward while fading.
    if (std::cos(m) < 0) {
      const double in = 30 * std::sin(m);
      eng::draw_rectangle(x + 30 - in, y, x + 31 - in, y + 33, false);
      eng::draw_rectangle(x + 180 + in, y, x + 181 + in, y + 33, false);
    }
  }
  eng::draw_set_alpha(1);
}

void charbox(PanelState& s) {
  const core::Global& gl = core::g();
  for (int c = 0; c < 3; ++c) {
    if (s.havechar[c] != 1) continue;
    const double slot = s.charpos[c];
    const double xchunk = charbox_x(s, slot);
    // Set before selectionmatrix() and draw_row(), which both read charcolor.
    s.charcolor = s.hpcolor[c];
    const double y0 = 480 - s.bp + s.yy;
    const bool turn = gl.charturn == slot;
    if (turn) {
      if (gl.myfight == myfight::kCommands) selectionmatrix(s, s.xx + xchunk, y0);
      s.mmy[c] = panel_rise(s.mmy[c]);
    } else {
      s.mmy[c] = panel_fall(s.mmy[c]);
    }
    const double mmy = s.mmy[c];
    if (gl.fighting == 1) draw_buttons(s, c, slot, xchunk);

    const bool focus = turn || gl.charselect == slot || gl.charselect == 3;
    const double x0 = s.xx + xchunk;
    eng::draw_set_colour(colour(focus ? s.charcolor : s.bcolor));
    eng::draw_rectangle(x0, y0 - 2 + mmy, x0 + kPanelW, y0, false);
    eng::draw_set_colour(0);
    eng::draw_rectangle(x0 + 2, y0 + mmy, x0 + 210, y0 + mmy + 33, false);
    draw_row(s, c, slot, xchunk, mmy);
  }
}

void PanelState::panel_fields(eng::FieldSink& f) const {
  f("havechar", havechar);
  f("charpos", charpos);
  f("chartotal", chartotal);
  f("hpcolor", hpcolor);
  f("mmy", mmy);
  f("bp", bp);
  f("bpoff", bpoff);
  f("bcolor", bcolor);
  f("xx", xx);
  f("yy", yy);
  f("s_siner", s_siner);
  f("charcolor", charcolor);
  f("slmxx", slmxx);
  f("slmyy", slmyy);
}

}  // namespace battle
