/*
 * Turns table entries and current values into screen areas, and checks the global switches for
 * optional controls.
 */
#include "touch/layout_table.h"

#include "core/globals.h"

namespace touch {
Rect control_rect(const Control& c, const LayoutValues& v) {
  double s = v.*c.scale;
  return {v.*c.x, v.*c.y, c.w * s, c.h * s};
}

Rect key_rect(const LayoutTable& s, const KeyDef& k, const LayoutValues& v) {
  const Control& c = s.controls[k.control];
  Rect base = control_rect(c, v);
  double sc = v.*c.scale;
  // One side length b serves as width and height, so a banded control must be square. With the
  // stick at -42, 232.5 and scale 3.5, o is 157.5 and n about 68.86: the up band starts at -199.5,
  // 75 and is 521.5 wide. Neighbouring bands overlap at the corners, where a touch lies in both.
  double px = base.x, py = base.y, b = base.w, o = kBandOutside * sc, n = kBandInside * sc;
  switch (k.band) {
    case Band::none: return base;
    case Band::up: return {px - o, py - o, b + 2 * o, o + n};
    case Band::right: return {px + b - n, py - o, n + o, b + 2 * o};
    case Band::left: return {px - o, py - o, o + n, b + 2 * o};
    case Band::down: return {px - o, py + b - n, b + 2 * o, n + o};
    case Band::whole: return {px - o, py - o, b + 2 * o, b + 2 * o};
  }
  return base;
}

bool control_present(const Control& c) {
  switch (c.needs) {
    case Needs::always: return true;
    case Needs::heal: return core::g().mobile_heal == 1;
    case Needs::restart: return core::g().mobile_f2 == 1;
  }
  return false;
}

}  // namespace touch
