// The controls page: choose one of the seven main slots, then press the key or pad button it
// should answer to; "完成" saves every binding to "controls.ini".
#include <cstdio>
#include <string>

#include "core/controls.h"
#include "core/globals.h"
#include "core/input_slots.h"
#include "core/sound.h"
#include "core/timekeeper.h"
#include "engine/gfx.h"
#include "engine/input.h"
#include "engine/runtime.h"
#include "frontend/party_menu/dark_controller.h"
#include "frontend/party_menu/menu_draw.h"

namespace frontend {

namespace {
constexpr double kSndReset = 81;
constexpr int kMainSlots = 7;
constexpr int kEscape = 27;
constexpr int kPadButtons = 40;  // buttons looked at on the first pad
constexpr double kResetRow = 7, kDoneRow = 8;

// Keys a slot may take, in the order they are tested (the last one down wins).
constexpr int kPunctuation[] = {186, 188, 190, 191, 220, 221, 219, 192, 189, 187};
constexpr int kSpecial[] = {37, 39, 38, 40, 13, 16, 17, 8, 18};

// The second slots follow the main ones: each gets its key back unless a main slot holds it.
struct Second {
  size_t slot;
  double key;
};
constexpr Second kSeconds[] = {{7, 13}, {8, 16}, {9, 17}};

// Gives `code` to main slot `row` in `binds`; the last main slot that had it takes the row's old one.
void rebind(core::Arr<double, core::kSlots>& binds, size_t row, double code) {
  for (int s = kMainSlots - 1; s >= 0; --s) {
    if (binds[static_cast<size_t>(s)] == code) {
      binds[static_cast<size_t>(s)] = binds[row];
      break;
    }
  }
  binds[row] = code;
}

const char* const kLabels[9] = {"下", "右", "上", "左", "确认", "取消", "菜单", "恢复默认设置", "完成"};
}  // namespace

void DarkController::step_controls() {
  core::Global& gl = core::g();
  control_flash_timer -= 1;
  controls_quitmenu = 0;
  const core::TimeKeeper* tk = eng::rt().first<core::TimeKeeper>();
  gamepad_exists = tk ? tk->gamepad_active : 0;
  double& row = gl.submenucoord[35];

  if (control_select_con == 1) {
    new_key = new_gamepad_key = -1;
    auto take = [this](int code) {
      if (eng::keyboard_check_pressed(code)) {
        new_key = code;
        control_select_con = 2;
      }
    };
    for (int code = 48; code <= 90; ++code) take(code);
    for (int code : kPunctuation) take(code);
    for (int code : kSpecial) take(code);
    if (eng::keyboard_check_pressed(kEscape)) {
      new_key = -1;
      control_select_con = 0;
    }
    if (control_select_con == 1 && gamepad_exists == 1) {
      for (int b = 0; b < kPadButtons; ++b) {
        if (eng::gamepad_button_check_pressed(0, b)) {
          new_gamepad_key = b;
          control_select_con = 2;
        }
      }
    }
  }

  if (control_select_con == 0) {
    if (core::button1_p() && onebuffer < 0) {
      onebuffer = 2;
      if (row < kResetRow) {
        control_select_con = 1;
        selectnoise = 1;
      } else if (row == kResetRow) {
        // The row promises the built-in bindings: a saved file is read again only at start-up.
        core::snd_play(kSndReset);
        core::controls_builtin();
        control_flash_timer = 10;
      } else {
        controls_quitmenu = 1;
      }
    } else if (core::button1_p() && (onebuffer == 0 || onebuffer == 1)) {
      onebuffer = twobuffer = 2;
      if (row == kDoneRow) controls_quitmenu = 1;
    }
    if (core::down_p() && downbuffer < 0 && row < kDoneRow) {
      row += 1;
      movenoise = 1;
    }
    if (core::up_p() && upbuffer < 0 && row > 0) {
      row -= 1;
      movenoise = 1;
    }
  }

  if (control_select_con == 2) {
    const size_t r = row >= 0 && row < kMainSlots ? static_cast<size_t>(row) : 0;
    if (new_key != -1) {
      rebind(gl.input_k, r, new_key);
      for (const Second& s : kSeconds) {
        bool taken = false;
        for (int m = 0; m < kMainSlots; ++m) taken = taken || gl.input_k[static_cast<size_t>(m)] == s.key;
        gl.input_k[s.slot] = taken ? core::kNoKey : s.key;
      }
    } else {
      rebind(gl.input_g, r, new_gamepad_key);
    }
    upbuffer = downbuffer = onebuffer = twobuffer = 2;
    selectnoise = 1;
    control_select_con = 0;
  }

  if (controls_quitmenu == 1) {
    onebuffer = twobuffer = 2;
    // The page is left either way: the new bindings hold for this run.
    if (!core::controls_save()) std::fprintf(stderr, "could not write controls.ini\n");
    control_select_con = 0;
    row = 0;
    gl.submenu = 30;
  }
}

void DarkController::draw_controls() {
  using namespace party_menu;
  const core::Global& gl = core::g();
  const Pen pen{xx, yy};
  const core::TimeKeeper* tk = eng::rt().first<core::TimeKeeper>();
  const bool pad = tk && tk->gamepad_active == 1;
  const double row = gl.submenucoord[35];
  pen.text(140, 100, "功能", kWhite);
  pen.text(330, 100, "按键", kWhite);
  if (pad) pen.text(470, 100, "手柄", kWhite);
  for (int i = 0; i < 9; ++i) {
    const double row_y = 136 + 28.0 * i;
    uint32_t c = kWhite;
    if (row == i) c = control_select_con == 1 ? kRed : kCyan;
    if (i == kResetRow && control_flash_timer > 0)
      c = eng::merge_colour(kCyan, kYellow, control_flash_timer / 10 - 0.1);
    pen.text(140, row_y, kLabels[i], c);
    if (i < kMainSlots) {
      pen.text(330, row_y, core::key_display_name(gl.input_k[static_cast<size_t>(i)]), c);
      if (pad) pen.text(470, row_y, whole(gl.input_g[static_cast<size_t>(i)]), c);
    }
  }
  pen.heart(110, 136 + 28 * row + 5);
}

}  // namespace frontend
