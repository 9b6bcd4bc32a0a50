/*
 * Moves a layout's values between the struct and its ini file, driven by the table's key list, and
 * forces what was read into usable ranges.
 */
#include "touch/layout_file.h"

#include "engine/gfx.h"
#include "engine/mathx.h"

namespace touch {
namespace {
constexpr const char* kSection = "CONFIG";
constexpr double kMinScale = 1, kMaxScale = 10;
constexpr double kMinOpacity = 0.1, kMaxOpacity = 1;
}  // namespace

void read_layout(const eng::IniFile& f, const LayoutTable& s, LayoutValues& v) {
  for (const FileKey& k : s.file_keys) v.*k.value = f.read_real(kSection, k.key, v.*k.value);
  make_safe(s, v);
}

void make_safe(const LayoutTable& s, LayoutValues& v) {
  v.button_scale = eng::clamp(v.button_scale, kMinScale, kMaxScale);
  v.analog_scale = eng::clamp(v.analog_scale, kMinScale, kMaxScale);
  if (v.joystick_type != 1) v.joystick_type = 0;
  v.controls_opacity = eng::clamp(v.controls_opacity, kMinOpacity, kMaxOpacity);
  // The scales must be clamped before this, because the area depends on them: a 27-unit button at
  // scale 3 is 81 wide, so its x stays within -60.75 and 619.75.
  for (const Control& c : s.controls) {
    Rect r = control_rect(c, v);
    v.*c.x = eng::clamp(v.*c.x, -0.75 * r.w, eng::kScreenW - 0.25 * r.w);
    v.*c.y = eng::clamp(v.*c.y, -0.75 * r.h, eng::kScreenH - 0.25 * r.h);
  }
}

void write_layout(const LayoutTable& s, const LayoutValues& v) {
  eng::ini_open(s.file);
  for (const FileKey& k : s.file_keys) eng::ini_write_real(kSection, k.key, v.*k.value);
  eng::ini_close();
}

}  // namespace touch
