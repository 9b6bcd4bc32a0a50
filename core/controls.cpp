/*
 * Keeps the key and pad button of each input slot in the globals, moves them to and from
 * "controls.ini", and turns their codes into text for the player. Loading and saving share the
 * section names and use the slot number as the key, so both sides must change together. Key names
 * come from `asc_def`, so ascii_input_names() has to run before key_display_name() can show more
 * than numbers.
 */
#include "core/controls.h"

#include <cmath>
#include <string>

#include "engine/ini.h"
#include "engine/input.h"

namespace core {
namespace {
// The engine's pseudo-keys "no key" and "any key" (and the fractions the slot poll truncates to
// them) are no key a player presses: a file that binds one gets the slot's default.
double key_binding(double v, double def) { return v >= eng::vk_nokey && v < eng::vk_anykey + 1 ? def : v; }
}  // namespace

// The defaults go in first because each read uses the slot's current value as its fallback: with
// no entry for slot 4, key 90 stays.
void controls_default() {
  Global& gl = g();
  controls_builtin();
  eng::IniFile ini;
  if (!ini.load("controls.ini")) return;
  for (int i = 0; i < kSlots; ++i) {
    std::string key = std::to_string(i);
    gl.input_k[i] = key_binding(ini.read_real("KEYBOARD_CONTROLS", key, gl.input_k[i]), gl.input_k[i]);
    // No key_binding() here: low numbers are ordinary pad buttons, 1 and 0 being the defaults of
    // slots 0 and 2.
    gl.input_g[i] = ini.read_real("GAMEPAD_CONTROLS", key, gl.input_g[i]);
  }
}

// Changes memory only; the file keeps its old bindings until controls_save().
void controls_builtin() {
  Global& gl = g();
  gl.input_k = kDefaultKeys;
  gl.input_g = kDefaultButtons;
}

namespace {
struct KeyName {
  int code;
  const char* name;
};
// Codes whose names are not made by the ranges in ascii_input_names().
constexpr KeyName kKeyNames[] = {
    {8, "退格"},          {9, "Tab"},           {12, "小键盘 5 (nmlk off)"},
    {13, "Enter"},        {16, "Shift"},        {17, "Control"},
    {18, "Alt"},          {19, "Pause"},        {20, "Caps lock"},
    {27, "Escape"},       {32, "Space"},        {33, "Page up"},
    {34, "Page down"},    {35, "End"},          {36, "Home"},
    {37, "左"},           {38, "上"},           {39, "右"},
    {40, "下"},           {45, "Insert"},       {46, "Delete"},
    {91, "Windows"},      {106, "小键盘 *"},    {107, "小键盘 +"},
    {109, "小键盘 -"},    {110, "小键盘 ."},    {111, "小键盘 /"},
    {144, "大写锁定"},    {145, "Scroll lock"}, {160, "Shift (左)"},
    {161, "Shift (右))"}, {162, "Ctrl (左)"},   {163, "Ctrl (右))"},
    {164, "Alt (左)"},    {165, "Alt (右)"},    {186, ";"},
    {187, "="},           {188, ","},           {189, "-"},
    {190, "."},           {191, "?"},           {192, "~"},
    {219, "["},           {220, "\\"},          {221, "]"},
    {222, "'"},
};
}  // namespace

// The ranges and kKeyNames share no code, so their order is free. Code 55 becomes "7" and 123
// becomes "F12".
void ascii_input_names() {
  auto& names = g().asc_def;
  for (int c = 0; c < 10; ++c) names[48 + c] = std::string(1, char('0' + c));
  for (int c = 0; c < 26; ++c) names[65 + c] = std::string(1, char('A' + c));
  for (int c = 0; c < 10; ++c) names[96 + c] = std::string("小键盘 ").append(1, char('0' + c));
  for (int c = 0; c < 12; ++c) names[112 + c] = std::string("F").append(std::to_string(c + 1));
  for (const KeyName& k : kKeyNames) names[k.code] = k.name;
}

// The kNoKey test must come first, as -1 would otherwise fail the range check and show "?". That
// check is negated so NaN fails it too, before the cast to an index. 65 gives "A", 65.5 gives "?".
std::string key_display_name(double code) {
  if (code == kNoKey) return "无";
  if (!(code >= 0 && code < 256) || code != std::floor(code)) return "?";
  const std::string& name = g().asc_def[static_cast<size_t>(code)];
  return name.empty() ? "键" + std::to_string(static_cast<int>(code)) : name;
}

// kNoButton also bounds the range: 998 is shown as a number, 1000 as "?".
std::string button_display_name(double button) {
  if (button == kNoButton) return "无";
  if (!(button >= 0 && button < kNoButton) || button != std::floor(button)) return "?";
  return std::to_string(static_cast<int>(button));
}

// Loads the existing file first so that its other entries are carried into the save; the load may
// fail, as on a first save, and the bindings are still written.
bool controls_save() {
  const Global& gl = g();
  eng::IniFile ini;
  ini.load("controls.ini");
  for (int i = 0; i < kSlots; ++i) {
    const std::string key = std::to_string(i);
    ini.write_real("KEYBOARD_CONTROLS", key, gl.input_k[static_cast<size_t>(i)]);
    ini.write_real("GAMEPAD_CONTROLS", key, gl.input_g[static_cast<size_t>(i)]);
  }
  return ini.save("controls.ini");
}

}  // namespace core
