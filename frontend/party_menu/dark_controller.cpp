#include "frontend/party_menu/dark_controller.h"

#include <cmath>

#include "battle/panel/charbox.h"
#include "core/colours.h"
#include "core/dialogue/dialoguer.h"
#include "core/field/caterpillar_chara.h"
#include "core/field/main_chara.h"
#include "core/globals.h"
#include "core/sound.h"
#include "engine/gfx.h"
#include "engine/runtime.h"
#include "engine/sprite.h"
#include "frontend/party_menu/dark_phone_event.h"
#include "frontend/party_menu/menu_draw.h"
#include "frontend/party_menu/mode_rows.h"
#include "frontend/party_menu/pages.h"

namespace frontend {

namespace {
constexpr double kSndMove = 18, kSndSelect = 20;
constexpr double kBandShown = 80, kPanelShown = 60;

// One frame of a slide toward `target`: big gaps close 30 px at a time, small ones by 2/5.
double slide_toward(double v, double target) {
  if (v < target - 1) {
    const double gap = target - v;
    return v + (gap <= 40 ? std::round(gap / 2.5) : 30);
  }
  return target;
}

// One frame of a slide back to 0: by 2/5 while at or above `threshold`, 30 px below it.
double slide_away(double v, double threshold) {
  if (v > 0) v -= v >= threshold ? std::round(v / 2.5) : 30;
  return v <= 0 ? 0 : v;
}
}  // namespace

double havechar(double hero) {
  const core::Global& gl = core::g();
  for (double c : gl.char_)
    if (c == hero) return 1;
  return 0;
}

void closemenu(DarkController& self) {
  core::g().menuno = -1;
  self.charcon = 0;
}

void draw_item_icon(double x, double y, double frame) {
  eng::draw_sprite_ext(eng::sprite_find("spr_dmenu_items"), frame, x, y, 2, 2, 0, eng::draw_get_colour(), 1);
}

void DarkController::on_create() {
  core::Global& gl = core::g();
  eng::Runtime& r = eng::rt();
  depth = -100;
  xx = r.view.x;
  yy = r.view.y;
  gl.fighting = 0;
  gl.charturn = 3;
  gl.submenu = 0;
  gl.charselect = -1;
  for (const party_menu::Page& page : party_menu::pages())
    for (double i = page.fresh.from; i <= page.fresh.to; ++i) gl.submenucoord[static_cast<size_t>(i)] = 0;
  tpy = 50;
  bpy = 152;
  bcolor = eng::merge_colour(eng::merge_colour(0x800080, 0, 0.7), 0x404040, 0.5);
  hpcolor = core::colours::kHeroColours;
  mode_info = party_menu::mode_note(0);
  alarm[0] = 1;  // armed, and nothing answers it

  gl.cinstance = {eng::noone, eng::noone};
  chartotal = 0;
  const core::MainChara* lead = r.first<core::MainChara>();
  const double lx = lead ? lead->x : x, ly = lead ? lead->y : y;
  for (int i = 0; i < core::kParty; ++i) {
    gl.faceaction[static_cast<size_t>(i)] = 0;
    const double h = gl.char_[static_cast<size_t>(i)];
    if (!(h >= 1 && h <= 3)) continue;
    chartotal += 1;
    havechar[static_cast<size_t>(h - 1)] = 1;
    charpos[static_cast<size_t>(h - 1)] = i;
    if (i == 0) continue;
    if (h == 2) core::makecaterpillar(lx - 6, ly - 16, 2, i - 1);
    if (h == 3) core::makecaterpillar(lx - 4, ly - 12, 3, i - 1);
  }
}

void DarkController::on_step() {
  core::Global& gl = core::g();
  eng::Runtime& r = eng::rt();
  xx = r.view.x;
  yy = r.view.y;
  if (gl.interact == 5) {
    charcon = 1;
    // A page leaves only for the top bar (or closes the menu), so at most one runs; the top
    // bar comes last, and a page it opens is first handled on the next frame.
    for (const party_menu::Page& page : party_menu::pages())
      if (gl.menuno == page.menuno) (this->*page.step)();
    if (gl.menuno == 0) step_top_bar();
  }
  if (gl.interact == 6 && !r.exists<dialogue::Dialoguer>()) {
    gl.interact = 0;
    reopen_after_dialogue();
  }
  slide_panels();
  if (movenoise == 1) {
    core::snd_play(kSndMove);
    movenoise = 0;
  }
  if (selectnoise == 1) {
    core::snd_play(kSndSelect);
    selectnoise = 0;
  }
  onebuffer -= 1;
  twobuffer -= 1;
  threebuffer -= 1;
  upbuffer -= 1;
  downbuffer -= 1;
  equip_hue = equip_hue < 255 ? equip_hue + 6 : 0;
  equip_col = eng::make_colour_hsv(equip_hue, 255, 255);
  equip_col2 = eng::make_colour_hsv(equip_hue, 255, 120);
}

// A dialogue that closed the menu leaves it closed with the leader free; once the last box
// (and the phone call) is gone the menu opens again on its top bar, so the fight can start.
// Checked before any step, so the leader never sees the free moment.
void DarkController::on_begin_step() { reopen_after_dialogue(); }

void DarkController::reopen_after_dialogue() {
  core::Global& gl = core::g();
  eng::Runtime& r = eng::rt();
  if (gl.menuno != -1 || gl.interact != 0) return;
  if (r.exists<dialogue::Dialoguer>() || r.exists<DarkPhoneEvent>()) return;
  gl.interact = 5;
  gl.menuno = 0;
  gl.submenu = 0;
  gl.charselect = -1;
  for (double& f : gl.faceaction) f = 0;
  deschaver = 0;
  charcon = 1;
  onebuffer = twobuffer = 2;
}

void DarkController::slide_panels() {
  const core::Global& gl = core::g();
  if (charcon == 1) {
    drawchar = 1;
    bpy = kPanelShown;
    tpy = kBandShown;
    if (gl.interact == 5) tp = slide_toward(tp, tpy);
    bp = slide_toward(bp, bpy);
  } else {
    tp = slide_away(tp, 80);
    bp = slide_away(bp, 40);
    if (bp == 0) drawchar = 0;
  }
}

void DarkController::on_draw() {
  eng::Runtime& r = eng::rt();
  core::Global& gl = core::g();
  xx = r.view.x;
  yy = r.view.y;
  bpoff = bpy - bp + yy;
  const party_menu::Pen pen{xx, yy};
  if (drawchar == 1) {
    pen.rect(0, r.view.h - bp, r.view.w, r.view.h + 10, 0);
    pen.rect(0, -10, r.view.w, tp, 0);
    battle::charbox(*this);
  }
  if (gl.menuno == 0) deschaver = 0;
  if (deschaver == 0) draw_top_bar();
  for (const party_menu::Page& page : party_menu::pages())
    if (gl.menuno == page.menuno && page.draw) (this->*page.draw)();
}

void DarkController::fields(eng::FieldSink& f) const {
  panel_fields(f);
  f("charcon", charcon);
  f("drawchar", drawchar);
  f("tp", tp);
  f("tpy", tpy);
  f("bpy", bpy);
  f("deschaver", deschaver);
  f("onebuffer", onebuffer);
  f("twobuffer", twobuffer);
  f("threebuffer", threebuffer);
  f("upbuffer", upbuffer);
  f("downbuffer", downbuffer);
  f("movenoise", movenoise);
  f("selectnoise", selectnoise);
  f("cur_jewel", cur_jewel);
  f("menusiner", menusiner);
  f("equip_hue", equip_hue);
  f("equip_col", equip_col);
  f("equip_col2", equip_col2);
  f("dograndom", dograndom);
  f("pagemax", pagemax);
  f("hold_up", hold_up);
  f("hold_down", hold_down);
  f("mode_info", mode_info);
  f("close", close);
  f("throwitem", throwitem);
  f("sndbuffer", sndbuffer);
  f("m_quit", m_quit);
  f("control_select_con", control_select_con);
  f("control_flash_timer", control_flash_timer);
  f("controls_quitmenu", controls_quitmenu);
  f("new_key", new_key);
  f("new_gamepad_key", new_gamepad_key);
  f("gamepad_exists", gamepad_exists);
  list_catalogue_fields(f);
}

}  // namespace frontend
