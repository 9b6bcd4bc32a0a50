/*
 * Turns a layout table and a set of values into on-screen controls: virtual keys send key codes
 * from the touched places, and sprites are drawn from the same values. The values begin as
 * defaults, take in the layout file at creation and change in the editor. Each step first
 * registers the keys if a touch screen has turned up, then lets the settings key move edit from 0
 * through 1 and 2 and back to 0, which saves. While edit is not 0, handle keys replace the game
 * keys so that controls can be dragged.
 */
#include "touch/touch_layout.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "core/colours.h"
#include "core/globals.h"
#include "engine/font.h"
#include "engine/gfx.h"
#include "engine/input.h"
#include "engine/sprite.h"
#include "engine/system.h"
#include "touch/depth.h"
#include "touch/draw_util.h"
#include "touch/layout_file.h"
#include "touch/sounds.h"

namespace touch {
namespace {

// Codes the two fixed virtual keys send; the code below reads them back through the ordinary
// keyboard checks.
constexpr int kSettingsKey = 92;
constexpr int kKeyboardKey = 105;
constexpr double kSmallKeyW = 38, kSmallKeyH = 50;
using namespace core::colours;

// The editor's rows: a minus and a plus area on each, 18 units high from the row's top.
constexpr double kMinusLeft = 440.5, kMinusRight = 469.5;
// Touches between 469.5 and 531.5, where the number stands, fall within the row but step nothing.
constexpr double kPlusLeft = 531.5, kPlusRight = 561.5;
constexpr double kRowHeight = 18;
constexpr double kArrowsX = 459.5;
constexpr double kNumberRise = 1.5;  // the numbers stand this much above their row
constexpr Rect kReset = {241, 412.25, 158, 24};
constexpr double kTitleX = 220, kTitleY = 22.5;

// Steps of the rows' values, and their floors and ceilings.
constexpr double kScaleStep = 0.1, kScaleFloor = 1;
constexpr double kOpacityStep = 0.05, kOpacityFloor = 0.1, kOpacityCeiling = 1;

// Both fades cross their range in about ten steps, 0.4 / 0.04 and 0.9 / 0.09, so the backdrop and
// the text arrive and leave together.
constexpr double kBlackFadeStep = 0.04, kBlackFadeMax = 0.4;
constexpr double kTextFadeStep = 0.09, kTextFadeMax = 0.9;

bool inside(double x, double y, double l, double r, double t, double b) { return x >= l && x <= r && y >= t && y <= b; }

int sprite(const char* name) { return eng::sprite_find(name); }

int frame_while(int key) { return eng::keyboard_check(key) ? 1 : 0; }

std::string row_text(RowKind kind, double v) {
  // A scale shows as 1.2, a type as 1 and an opacity as 0.55. snprintf cuts a huge value to 31
  // characters instead of overrunning the buffer.
  char buf[32];
  const char* fmt = kind == RowKind::scale ? "%.1f" : kind == RowKind::type ? "%.0f" : "%.2f";
  std::snprintf(buf, sizeof buf, fmt, v);
  return buf;
}

// One step of a row's value down or up, with the sound that says how it went.
void step_row(RowKind kind, double& v, bool up) {
  bool done = false;
  switch (kind) {
    case RowKind::scale:
      // Scale has a floor but no ceiling. The compare is approximate because repeated steps of 0.1
      // need not land exactly on 1, and a plain compare could let one more step through below the
      // floor.
      done = up || !eng::approx_le(v, kScaleFloor);
      if (done) v += up ? kScaleStep : -kScaleStep;
      break;
    case RowKind::type:
      // Only 0 can go up and only 1 can go down; another value is refused both ways.
      done = up ? v == 0 : v == 1;
      if (done) v = up ? 1 : 0;
      break;
    case RowKind::opacity:
      done = up ? !eng::approx_ge(v, kOpacityCeiling) : !eng::approx_le(v, kOpacityFloor);
      if (done) v += up ? kOpacityStep : -kOpacityStep;
      break;
  }
  play_sound(!done ? "snd_hurt_mobile" : up ? "snd_coin_mobile" : "snd_equip_mobile");
}

}  // namespace

// Only a reference to the table is kept, so the table must outlive the layout. Each table key has
// one slot in keys_, paired by index.
TouchLayout::TouchLayout(const LayoutTable& table) : table_(table), keys_(table.keys.size(), -1) {}

void TouchLayout::on_create() {
  persistent = true;
  depth = layout_depth(depth);
  settings_font = core::g().joystick_font;
  // Defaults go in first, so a missing file or one that fails to load leaves a complete set of
  // values.
  values = LayoutValues{};
  if (eng::file_exists(table_.file)) {
    eng::IniFile f;
    if (f.load(table_.file)) read_layout(f, table_, values);
  }
  movement_rest();
}

void TouchLayout::on_destroy() {
  delete_layout_keys();
  drop_key(virtual_key_settings_);
  drop_key(virtual_key_keyboard_);
}

// Without a touch screen a layout stays unseen and holds no keys, so a keyboard player whose
// saved state turned the layer on plays as before; it comes to life once a touch screen shows.
void TouchLayout::on_room_start() {
  if (!eng::touch_screen_present()) return;
  register_keys();
  set_key(virtual_key_settings_, {settx, setty, kSmallKeyW, kSmallKeyH}, kSettingsKey);
  if (core::g().Android_System_Keyboard == 1)
    set_key(virtual_key_keyboard_, {keyboardx, keyboardy, kSmallKeyW, kSmallKeyH}, kKeyboardKey);
}

void TouchLayout::register_keys() {
  armed_ = eng::touch_screen_present();
  for (size_t i = 0; i < table_.keys.size(); ++i) {
    const KeyDef& k = table_.keys[i];
    // A skipped key keeps whatever its slot holds, so a change from playing to editing has to
    // delete the keys first, or the game keys would stay live under the editor.
    if (!control_present(table_.controls[k.control]) || (k.game && edit != 0)) continue;
    set_key(keys_[i], key_rect(table_, k, values), k.code);
  }
}

void TouchLayout::delete_layout_keys() {
  for (int& k : keys_) drop_key(k);
}

void TouchLayout::set_key(int& slot, const Rect& r, int code) {
  // Dropping first keeps one virtual key per slot however often this runs, and leaves the slot at
  // -1 when there is no touch screen.
  drop_key(slot);
  if (!eng::touch_screen_present()) return;
  slot = eng::virtual_key_add(r.x, r.y, r.w, r.h, code);
}

void TouchLayout::drop_key(int& slot) {
  if (slot >= 0) eng::virtual_key_delete(slot);
  slot = -1;
}

void TouchLayout::arm() {
  // Cheap enough for every step: once register_keys has run with a touch screen present, armed_
  // stops further calls here.
  if (!armed_ && eng::touch_screen_present()) on_room_start();
}

void TouchLayout::on_step() {
  arm();  // a touch screen found after this layout last registered
  movement_step();
  if (eng::keyboard_check_pressed(kSettingsKey)) settings_pressed();
  if (edit == 0) {
    black_fade = std::max(0.0, black_fade - kBlackFadeStep);
    text_black_fade = std::max(0.0, text_black_fade - kTextFadeStep);
    return;
  }
  black_fade = std::min(kBlackFadeMax, black_fade + kBlackFadeStep);
  text_black_fade = std::min(kTextFadeMax, text_black_fade + kTextFadeStep);
  editor_step();
}

void TouchLayout::settings_pressed() {
  // Presses take edit from 0 to 1, then to 2, then to 3, which saves and turns into 0 within the
  // same call, so 3 is never left standing.
  edit += 1;
  if (edit == 1) {
    play_sound("snd_spearappear_mobile");
  } else if (edit == 3) {
    play_sound("snd_egg_mobile");
    delete_layout_keys();
    write_layout(table_, values);
    // Must come before register_keys, which leaves out the game keys while edit is not 0.
    edit = 0;
    register_keys();
  }
}

void TouchLayout::editor_step() {
  // Only the handle keys live in the editor, where the controls stand now.
  delete_layout_keys();
  register_keys();
  // If several handles are pressed in one step, the first in table order wins, and no other is
  // picked until its key is released.
  if (active_key == -1) {
    for (const Control& c : table_.controls)
      if (eng::keyboard_check_pressed(c.handle)) {
        active_key = c.handle;
        play_sound("snd_noise_mobile");
        break;
      }
  }
  if (active_key != -1 && eng::keyboard_check_released(static_cast<int>(active_key))) {
    play_sound("snd_menu_confirm_mobile");
    active_key = -1;
  }
  double tx = eng::touch_x(0), ty = eng::touch_y(0);
  for (const Control& c : table_.controls)
    if (c.handle == active_key) {
      double s = values.*c.scale;
      // Keeps the control's grip point under the finger. The grip offset grows with the scale: a
      // grip of 10 at scale 2 with the touch at 300 puts x at 280.
      values.*c.x = tx - c.grip_x * s;
      values.*c.y = ty - c.grip_y * s;
      break;
    }
  if (eng::touch_check_pressed(0)) row_touch(tx, ty);
}

void TouchLayout::row_touch(double tx, double ty) {
  for (const Row& r : table_.rows) {
    if (!inside(tx, ty, kMinusLeft, kPlusRight, r.y, r.y + kRowHeight)) continue;
    if (tx <= kMinusRight) step_row(r.kind, values.*r.value, false);
    else if (tx >= kPlusLeft) step_row(r.kind, values.*r.value, true);
  }
  if (inside(tx, ty, kReset.x, kReset.x + kReset.w, kReset.y, kReset.y + kReset.h)) {
    // Replaces every value, positions included, while the file keeps its old contents until the
    // editor saves.
    values = LayoutValues{};
    play_sound("snd_noise_mobile");
  }
}

void TouchLayout::on_draw_gui() {
  if (!eng::touch_screen_present()) return;
  DrawStateGuard keep;
  // The backdrop is drawn first so that it dims the game but not the editor's rows or the
  // controls.
  eng::draw_sprite_stretched_ext(sprite("spr_black_mobile"), 0, 0, 0, eng::kScreenW, eng::kScreenH, kWhite, black_fade);
  draw_editor();
  draw_controls();
}

void TouchLayout::draw_editor() const {
  const double a = text_black_fade;
  const double cn = core::g().mobile_cn;
  for (const Row& r : table_.rows)
    eng::draw_sprite_ext(sprite("spr_arrow_leftright_mobile"), 0, kArrowsX, r.y, 2, 2, 0, kWhite, a);
  for (const Label& l : table_.labels) eng::draw_sprite_ext(sprite(l.sprite), cn, l.x, l.y, 2, 2, 0, kWhite, a);
  eng::draw_sprite_ext(sprite("spr_controls_config"), cn, kTitleX, kTitleY, 2, 2, 0, kWhite, a);
  eng::draw_sprite_ext(sprite("spr_reset_config"), cn, kReset.x, kReset.y, 2, 2, 0, kWhite, a);
  // The last case keeps the numbers on screen while they fade out after a save, when edit is
  // already 0.
  if (edit == 1 || edit == 2 || (edit == 0 && black_fade > 0)) {
    eng::draw_set_font(settings_font);
    eng::draw_set_halign(eng::fa_center);
    eng::draw_set_valign(eng::fa_top);
    eng::draw_set_colour(kWhite);
    eng::draw_set_alpha(a);
    for (const Row& r : table_.rows)
      eng::draw_text(settings_num_x, r.y - kNumberRise, row_text(r.kind, values.*r.value));
  }
}

void TouchLayout::draw_control(const Control& c) const {
  if (!c.sprite || !control_present(c)) return;
  double s = values.*c.scale;
  eng::draw_sprite_ext(sprite(c.sprite), frame_while(c.shows), values.*c.x, values.*c.y, s, s, 0, kWhite,
                       values.controls_opacity);
}

void TouchLayout::draw_movement() const {
  // Takes exactly the controls draw_controls passes over, so each is drawn once; an override
  // becomes responsible for all the moving ones.
  for (const Control& c : table_.controls)
    if (c.moves) draw_control(c);
}

void TouchLayout::draw_controls() const {
  for (const Control& c : table_.controls)
    if (!c.moves) draw_control(c);
  if (core::g().Android_System_Keyboard == 1)
    eng::draw_sprite_ext(sprite("spr_mobile_pad"), frame_while(kKeyboardKey), keyboardx, keyboardy, 2, 2, 0, kWhite,
                         0.5);
  draw_movement();
  eng::draw_sprite_ext(sprite("spr_settings_mobile"), frame_while(kSettingsKey), settx, setty, 2, 2, 0, kWhite, 0.5);
}

void TouchLayout::fields(eng::FieldSink& f) const {
  for (const FileKey& k : table_.file_keys) f(k.key, values.*k.value);
  f("settx", settx);
  f("setty", setty);
  f("keyboardx", keyboardx);
  f("keyboardy", keyboardy);
  f("settings_num_x", settings_num_x);
  f("settings_num_y", settings_num_y);
  f("button_colour", button_colour);
  f("settings_font", settings_font);
  f("edit", edit);
  f("active_key", active_key);
  f("black_fade", black_fade);
  f("text_black_fade", text_black_fade);
  movement_fields(f);
  // Each slot is reported under the name its table key gives, with -1 for a key not registered.
  for (size_t i = 0; i < table_.keys.size(); ++i) f(table_.keys[i].field, keys_[i]);
  f("virtual_key_settings", virtual_key_settings_);
  f("virtual_key_keyboard", virtual_key_keyboard_);
}

}  // namespace touch
