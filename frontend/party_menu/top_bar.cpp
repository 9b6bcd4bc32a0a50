// The top bar: five page icons in the band, the cursor ringing over them (TALK is skipped),
// and confirm opening the page under it.
#include "core/catalogue/gear.h"
#include "core/catalogue/spells.h"
#include "core/globals.h"
#include "core/input_slots.h"
#include "engine/runtime.h"
#include "frontend/party_menu/dark_controller.h"
#include "frontend/party_menu/menu_draw.h"
#include "frontend/pick_mode.h"

namespace {
constexpr double kTalk = 2;

// The icons by top-bar entry (TALK's is never drawn).
struct Icon {
  const char* sprite;
  double x;
};
constexpr Icon kIcons[6] = {{"spr_darkitembt", 120}, {"spr_darkequipbt", 220},  {nullptr, 0},
                            {"spr_darktechbt", 320}, {"spr_darkconfigbt", 420}, {"spr_darkmodebt", 520}};
constexpr size_t kEquipEntry = 1, kModeEntry = 5;
}  // namespace

void DarkController::step_top_bar() {
  core::Global& gl = core::g();
  if (gl.menuno != 0) return;
  gl.submenu = 0;
  double& c = gl.menucoord[0];
  if (core::left_p()) {
    c = c == 0 ? 5 : c - 1;
    if (c == kTalk) c = 1;
    movenoise = 1;
  }
  if (core::right_p()) {
    c = c == 5 ? 0 : c + 1;
    if (c == kTalk) c = 3;
    movenoise = 1;
  }
  if (!(core::button1_p() && onebuffer < 0)) return;
  onebuffer = 2;
  gl.menuno = c + 1;
  switch (static_cast<int>(gl.menuno)) {
    case 1:
      gl.submenu = 1;
      for (int i = 1; i <= 4; ++i) gl.submenucoord[static_cast<size_t>(i)] = 0;
      break;
    case 2:
      core::weaponinfo_all(*this);
      core::armorinfo_all(*this);
      core::weaponinfo_mine(*this);
      core::armorinfo_mine(*this);
      for (int i = 10; i <= 14; ++i) gl.submenucoord[static_cast<size_t>(i)] = 0;
      pagemax = {0, 0};
      gl.submenu = 10;
      gl.charselect = gl.submenucoord[10];
      break;
    case 3: gl.menuno = 0; break;
    case 4:
      gl.submenu = 20;
      core::spellinfo_all(*this);
      break;
    case 5:
      gl.submenu = 30;
      gl.submenucoord[30] = 0;
      break;
    case 6:
      gl.submenu = 99;
      gl.submenucoord[99] = 0;
      eng::rt().destroy_all<PickMode>();
      break;
    default: gl.menuno = 0; break;
  }
}

void DarkController::draw_top_bar() {
  core::Global& gl = core::g();
  const party_menu::Pen pen{xx, yy};
  const double cursor = gl.menucoord[0];
  pen.sprite("spr_darkmenudesc", cursor, 20, tp - 56, 2);
  for (size_t i = 0; i < 6; ++i) {
    const Icon& icon = kIcons[i];
    if (!icon.sprite) continue;
    const bool open = gl.menuno == static_cast<double>(i) + 1;
    double frame = open ? 2 : cursor == static_cast<double>(i) ? 0 : 1;
    double done = 1;
    if (i == kEquipEntry) done = gl.equipped_done;
    if (i == kModeEntry) done = gl.mode_done;
    if (done == 0) frame = 3;
    const uint32_t tint = done == 0 ? static_cast<uint32_t>(equip_col) : party_menu::kWhite;
    pen.sprite(icon.sprite, frame, icon.x, tp - 60, 2, tint);
    if ((i == kEquipEntry || i == kModeEntry) && cursor == static_cast<double>(i))
      pen.sprite("spr_darkbt_heart", 0, icon.x, tp - 60, 2);
  }
  if (gl.menuno == 2) gl.equipped_done = 1;
  if (gl.menuno == 6) gl.mode_done = 1;
}
