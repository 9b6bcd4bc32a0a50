// The MODE page: nine on/off rows, the last hidden until the cursor reaches it. Solo and fun
// mode rebuild the party or the spell lists and start the setup room again.
#include <cmath>

#include "core/globals.h"
#include "core/input_slots.h"
#include "core/sound.h"
#include "engine/font.h"
#include "engine/runtime.h"
#include "frontend/party_menu/dark_controller.h"
#include "frontend/party_menu/menu_draw.h"
#include "frontend/party_menu/mode_rows.h"
#include "frontend/pick_mode.h"

namespace frontend {

namespace party_menu {
namespace {

enum class Style { plain, gold, crimson, hidden };

struct ModeRow {
  const char* label;
  double core::Global::*flag;
  const char* note;
  Style style;
};

const ModeRow kRows[kModeRows] = {
    {"单人模式", &core::Global::tarn_solo, "(只有Tarn在战斗)", Style::plain},
    {"困难模式", &core::Global::hard_mode, "(更难/更多不同的Zorbo攻击)", Style::plain},
    {"混沌模式", &core::Global::chaos_mode, "(屏幕不断翻转)", Style::plain},
    {"速度显示模式", &core::Global::speedrun_mode, "(将显示计时器和统计信息)", Style::plain},
    {"趣味模式", &core::Global::silly_mode, "(可尝试新的法术/行动！)", Style::gold},
    {"二倍速模式", &core::Global::fast_mode, "(2倍速)", Style::plain},
    {"三重模式", &core::Global::triple_zorbo, "(不可能的。你会后悔的！)", Style::crimson},
    {"维恩狗模式", &core::Global::dodiz_mode, "(这真的很烦人…)", Style::plain},
    {"Gusk模式", &core::Global::zorbo_mod, "", Style::hidden},
};
constexpr int kSolo = 0, kFun = 4, kDouble = 5, kTriple = 6, kDog = 7, kSkeleton = 8;

// The five spell slots fun mode fills: hero id, slot, spell id.
struct FunSpell {
  size_t hero, slot;
  double id;
};
constexpr FunSpell kFunSpells[] = {{3, 2, 99}, {2, 1, 98}, {3, 3, 97}, {2, 2, 96}, {2, 3, 95}};

void restart_room() {
  core::snd_free_all();
  core::snd_stop_all();
  eng::rt().room_restart();
}

// Flips a row's switch with the extra writes that go with it.
void flip(int row) {
  core::Global& gl = core::g();
  double& on = gl.*kRows[row].flag;
  on = on == 1 ? 0 : 1;
  switch (row) {
    case kSolo:
      gl.char_ = on == 1 ? core::Arr<double, core::kParty>{1, 0, 0} : core::Arr<double, core::kParty>{1, 2, 3};
      gl.at[1] = on == 1 ? 34 : gl.init_tarn_at;
      restart_room();
      break;
    case kFun:
      for (const FunSpell& f : kFunSpells) gl.spell[f.hero][f.slot] = on == 1 ? f.id : 0;
      restart_room();
      break;
    case kDog:
      if (on == 1) gl.zorbo_mod = 0;
      break;
    case kSkeleton:
      if (on == 1) gl.dodiz_mode = 0;
      break;
    default: break;
  }
}

// The box reaches from under the top bar to the party panel, so the note and the hidden row fit inside its frame.
constexpr double kTop = 86, kBottom = 414, kRowY = 136, kRowStep = 26, kLabelX = 110, kValueX = 470, kNoteY = 374;

}  // namespace

std::string mode_note(double row) {
  return row >= 0 && row < kModeRows ? kRows[static_cast<size_t>(row)].note : std::string();
}

}  // namespace party_menu

// The setup room's hint points at the MODE icon: once the page is open it is gone for good.
void DarkController::open_mode() { eng::rt().destroy_all<PickMode>(); }

void DarkController::step_mode() {
  using namespace party_menu;
  core::Global& gl = core::g();
  double& row = gl.submenucoord[99];
  if (core::up_p()) row = row <= 0 ? kModeRows - 1 : row - 1;
  if (core::down_p()) row = row >= kModeRows - 2 ? 0 : row + 1;
  mode_info = mode_note(row);
  if (core::button1_p() && onebuffer < 0) {
    upbuffer = downbuffer = onebuffer = twobuffer = 2;
    selectnoise = 1;
    if (row >= 0 && row < kModeRows) flip(static_cast<int>(row));
  } else if (core::button2_p() && twobuffer < 0) {
    onebuffer = twobuffer = 2;
    gl.menuno = 0;
    gl.submenu = 0;
    mode_info = mode_note(0);
  }
}

void DarkController::draw_mode() {
  using namespace party_menu;
  core::Global& gl = core::g();
  const Pen pen{xx, yy};
  const uint32_t shadow = static_cast<uint32_t>(bcolor);
  const double cursor = gl.submenucoord[99];
  pen.dark_box(cur_jewel, 60, kTop, 580, kBottom);
  pen.font("fnt_mainbig");
  eng::draw_set_halign(eng::fa_center);
  pen.text(322, 108, "模式选择", static_cast<uint32_t>(equip_col2));
  pen.text(320, 106, "模式选择", static_cast<uint32_t>(equip_col));
  pen.shadowed(320, kNoteY, mode_info, kWhite, shadow);
  pen.font("fnt_main");
  const char* aside = cursor == kDouble   ? "(五月撞车比赛。我不知道如何修复它)"
                      : cursor == kTriple ? "(三重模式的点子来自 @Tindervale 的旧版改编)"
                                          : nullptr;
  if (aside) pen.shadowed(320, kNoteY - 14, aside, kGrey, shadow, 1);
  eng::draw_set_halign(eng::fa_left);

  pen.font("fnt_mainbig");
  for (int i = 0; i < kModeRows; ++i) {
    const ModeRow& r = kRows[i];
    const double row_y = kRowY + kRowStep * i;
    if (r.style == Style::hidden && cursor != i) continue;
    const std::string value = gl.*r.flag == 1 ? "开" : "关";
    if (cursor == i) pen.heart(kLabelX - 30, row_y + 5);
    if (r.style == Style::hidden) {
      constexpr uint32_t kInk = 38 | 38 << 8 | 38 << 16;
      pen.text_scaled(kLabelX, row_y - 2, r.label, 1.25, kInk);
      pen.text_scaled(kValueX, row_y - 2, value, 1.25, kInk);
      continue;
    }
    if (r.style == Style::plain) {
      pen.shadowed(kLabelX, row_y, r.label, kWhite, shadow);
    } else {
      const uint32_t tone = r.style == Style::gold ? kYellow : kRed;
      pen.text(kLabelX + 2, row_y + 2, r.label, tone, 0.3);
      pen.gradient(kLabelX, row_y, r.label, kWhite, tone);
    }
    pen.text(kValueX + 2, row_y + 2, value, kYellow, 0.3);
    pen.gradient(kValueX, row_y, value, kWhite, kYellow);
  }
}

}  // namespace frontend
