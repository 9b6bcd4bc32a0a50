// The CONFIG page: the settings list, the volume adjuster and the quit page. The controls page
// is its own file.
#include <cmath>
#include <string>

#include "core/controls.h"
#include "core/flags.h"
#include "core/globals.h"
#include "core/input_slots.h"
#include "core/sound.h"
#include "core/timekeeper.h"
#include "engine/font.h"
#include "engine/input.h"
#include "engine/runtime.h"
#include "engine/system.h"
#include "frontend/party_menu/dark_controller.h"
#include "frontend/party_menu/menu_draw.h"

namespace frontend {

namespace {
constexpr double kSndTick = 60;
constexpr int kEscape = 27;
constexpr double kList = 30, kQuit = 34, kControls = 35;

// The adjusters: step, the flag it moves, and the size of one move.
struct Volume {
  double step;
  size_t flag;
  double amount;
};
// A step of 33 moves flag 17 by 0.02, which draw_config shows as 2 points of the percentage.
constexpr Volume kVolumes[] = {{31, 15, 0.05}, {32, 16, 0.05}, {33, 17, 0.02}};

// Null means the step is no adjuster, and step_config relies on that to go on to the quit and
// controls steps.
const Volume* volume_of(double step) {
  for (const Volume& v : kVolumes)
    if (v.step == step) return &v;
  return nullptr;
}

void apply_gain(const Volume& v, double value) {
  if (v.flag == 17) core::snd_master_gain(value);
  if (v.flag == 15) core::snd_group_gain(1, value);
}

core::TimeKeeper* keeper() { return eng::rt().first<core::TimeKeeper>(); }

// The order is fixed by the row numbers in step_config's switch and in draw_config's value column,
// so a new row must be added in all three places.
const char* const kLabels[7] = {"主音量", "控制", "简化视觉效果", "全屏", "自动奔跑", "退出程序", "返回"};
}  // namespace

// One step runs per call, so a step opened here first runs on the next frame. The buffers are
// lowered at the end of on_step: a 2 refuses the button for two more frames and accepts it on the
// third.
void DarkController::step_config() {
  core::Global& gl = core::g();
  const double step = gl.submenu;
  if (step == kList) {
    // Zero here makes the first change in an adjuster tick at once, since the adjuster lowers it
    // to -1 before testing it.
    sndbuffer = 0;
    m_quit = 0;
    double& row = gl.submenucoord[30];
    if (core::up_p() && row > 0) row -= 1;
    if (core::down_p() && row < 6) row += 1;
    if (core::button1_p() && onebuffer < 0) {
      upbuffer = downbuffer = onebuffer = twobuffer = 2;
      selectnoise = 1;
      switch (static_cast<int>(row)) {
        case 0: gl.submenu = 33; break;
        case 1:
          gl.submenu = kControls;
          gl.submenucoord[35] = 0;
          control_select_con = 0;
          control_flash_timer = 0;
          break;
        case 2: gl.flag[core::flags::kSimpleVisuals] = gl.flag[core::flags::kSimpleVisuals] == 1 ? 0 : 1; break;
        case 3:
          if (auto* tk = keeper()) tk->fullscreen_toggle = 1;
          break;
        case 4: gl.flag[core::flags::kAutoRun] = gl.flag[core::flags::kAutoRun] == 1 ? 0 : 1; break;
        case 5: gl.submenu = kQuit; break;
        default: m_quit = 1; break;
      }
    } else if (core::button2_p() && twobuffer < 0) {
      m_quit = 1;
    }
    if (m_quit == 1) {
      onebuffer = twobuffer = 2;
      gl.menuno = 0;
      gl.submenu = 0;
    }
    return;
  }
  if (const Volume* v = volume_of(step)) {
    sndbuffer -= 1;
    // A reference into the flags, so every move is stored at once and leaving by either button
    // keeps it.
    double& value = gl.flag[v->flag];
    bool changed = false;
    if (core::right_h()) {
      // Repeated additions of 0.02 can end a hair below 1; without approx_eq one more step would
      // then reach about 1.02.
      if (value < 1 && !eng::approx_eq(value, 1)) value += v->amount;
      changed = true;
    }
    if (core::left_h()) {
      changed = true;
      if (eng::approx_ge(value, v->amount)) value -= v->amount;
    }
    // changed is also set at either end of the range, so the tick still sounds there. While a key
    // is held the tick and the gain come on every third frame.
    if (changed && sndbuffer < 0) {
      core::snd_play(kSndTick);
      sndbuffer = 2;
      apply_gain(*v, value);
    }
    if ((core::button1_p() && onebuffer < 0) || (core::button2_p() && twobuffer < 0)) {
      selectnoise = 1;
      onebuffer = twobuffer = 2;
      gl.submenu = kList;
    }
    return;
  }
  if (step == kQuit) {
    if (eng::keyboard_check_pressed(kEscape)) eng::rt().game_end();
    if (core::button2_p() && twobuffer < 0) {
      onebuffer = twobuffer = 2;
      gl.submenu = kList;
    }
    return;
  }
  if (step == kControls) step_controls();
}

void DarkController::draw_config() {
  using namespace party_menu;
  core::Global& gl = core::g();
  const Pen pen{xx, yy};
  const double step = gl.submenu;
  pen.dark_box(cur_jewel, 60, 88, 580, 408);
  pen.font("fnt_mainbig");
  if (step == kControls) {
    draw_controls();
    return;
  }
  if (step == kQuit) {
    std::string line = "随时可按住ESC#退出程序。# # #按下[~1]返回";
    const std::string key = core::key_display_name(core::at_or(gl.input_k, 5, core::kNoKey));
    // find must succeed: without a ~1 in the text, replace would throw std::out_of_range, so a
    // reworded line has to keep it.
    line.replace(line.find("~1"), 2, key);
    eng::draw_set_halign(eng::fa_center);
    pen.text(320, 150, line, kWhite);
    eng::draw_set_halign(eng::fa_left);
    return;
  }
  eng::draw_set_halign(eng::fa_center);
  pen.text(320, 104, "设置", kWhite);
  eng::draw_set_halign(eng::fa_left);
  const bool adjusting = step == 33;
  const bool fullscreen = eng::window_get_fullscreen();
  for (int i = 0; i < 7; ++i) {
    const double row_y = 150 + 35.0 * i;
    const uint32_t c = adjusting && i == 0 ? kYellow : kWhite;
    pen.text(150, row_y, kLabels[i], c);
    std::string value;
    // A flag of 0.5 gives 50%; abs hides the sign of a tiny negative left by repeated subtraction.
    if (i == 0) value = whole(std::abs(core::at_or(gl.flag, 17, 0) * 100)) + "%";
    if (i == 2) value = core::at_or(gl.flag, 8, 0) == 1 ? "开" : "关";
    // Read from the window itself, since step_config only asks the keeper for a toggle.
    if (i == 3) value = fullscreen ? "开" : "关";
    if (i == 4) value = core::at_or(gl.flag, 11, 0) == 1 ? "开" : "关";
    if (!value.empty()) pen.text(400, row_y, value, c);
  }
  pen.heart(120, 150 + 35 * gl.submenucoord[30] + 5);
}

}  // namespace frontend
