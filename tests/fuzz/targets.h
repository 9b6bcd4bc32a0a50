#pragma once
// Fuzz targets for the readers of outside files. Each runs the reader over arbitrary bytes and
// checks what must hold for any input. Built as libFuzzer targets by cmake/90-fuzz.cmake and run
// over the corpus by the tests.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "app/keyscript.h"
#include "engine/ini.h"
#include "touch/layout_file.h"
#include "touch/mobile_controls.h"
#include "touch/mobile_controls_button.h"
#include "touch/state_file.h"

namespace fuzz {

inline void check(bool ok) {
  if (!ok) std::abort();
}

inline void ini_target(const uint8_t* data, size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  eng::IniFile f = eng::IniFile::parse(bytes);
  // Reads never fail and numbers are finite or the default.
  for (const char* sec : {"KEYBOARD_CONTROLS", "GAMEPAD_CONTROLS", "音量设置", "Tarn_Stats", ""}) {
    for (const char* key : {"0", "1", "9", "tarn_hp_", ""}) {
      double v = f.read_real(sec, key, 7);
      check(std::isfinite(v));
      (void)f.read_string(sec, key, "d");
    }
  }
  // What we write we read back the same.
  eng::IniFile again = eng::IniFile::parse(f.serialize());
  check(again.serialize() == f.serialize());
  double n;
  if (eng::parse_number(bytes, n)) check(std::isfinite(n));
}

inline void keys_target(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<app::KeyEvent> ev;
  std::string err;
  ev.resize(3);  // a failed parse must not leave what was there either
  bool ok = app::parse_key_script(text, ev, err);
  if (!ok) {
    // A failed script leaves nothing half-read to play.
    check(!err.empty() && ev.empty());
    return;
  }
  for (size_t i = 1; i < ev.size(); ++i) check(ev[i - 1].frame <= ev[i].frame);
  for (const auto& e : ev) check(e.frame >= 1);
}

// "mobile_config.ini": whatever the file holds, the layer starts in a whole-numbered state.
inline void mobile_config_target(const uint8_t* data, size_t size) {
  eng::IniFile f = eng::IniFile::parse(std::string_view(reinterpret_cast<const char*>(data), size));
  double s = touch::ui_state_from(f);
  check(std::isfinite(s) && s == std::floor(s));
}

// A layout file: whatever it holds, every value is usable and every control within reach.
inline void layout_target(const touch::LayoutTable& table, const uint8_t* data, size_t size) {
  eng::IniFile f = eng::IniFile::parse(std::string_view(reinterpret_cast<const char*>(data), size));
  touch::LayoutValues v;
  touch::read_layout(f, table, v);
  for (const touch::FileKey& k : table.file_keys) check(std::isfinite(v.*k.value));
  check(v.button_scale >= 1 && v.button_scale <= 10 && v.analog_scale >= 1 && v.analog_scale <= 10);
  check(v.joystick_type == 0 || v.joystick_type == 1);
  check(v.controls_opacity >= 0.1 && v.controls_opacity <= 1);
  for (const touch::Control& c : table.controls) {
    touch::Rect r = touch::control_rect(c, v);
    check(r.x + r.w > 0 && r.x < 640 && r.y + r.h > 0 && r.y < 480);
  }
}
inline void touchconfig_target(const uint8_t* data, size_t size) {
  layout_target(touch::joystick_layout_table(), data, size);
}
inline void touchconfig_button_target(const uint8_t* data, size_t size) {
  layout_target(touch::button_layout_table(), data, size);
}

}  // namespace fuzz
