/*
 * Turns bindings in the global record into held, pressed and released marks, which the query
 * functions then read back through g(). Each slot is down if its key, its pad button or, for
 * directions, the stick is down; with the pad inactive only the key counts. The queries change
 * only when poll_slots runs.
 */
#include "core/input_slots.h"

#include "engine/input.h"

namespace core {
namespace {

// A binding as a code the devices know, or -1 when it names nothing there.
int code_in(double v, int limit) {
  // The negated comparison also rejects NaN, which would make the cast undefined. A fraction is
  // cut, so 3.7 gives 3, and a value equal to `limit` is refused.
  if (!(v >= 0) || v >= limit) return -1;
  return static_cast<int>(v);
}

bool slot_down(const Global& gl, const SlotSources& src, int i) {
  int vk = code_in(gl.input_k[i], eng::kKeys);
  if (vk >= 0 && src.key_held(vk)) return true;
  if (!src.pad_active) return false;
  int b = code_in(gl.input_g[i], eng::kPadButtons);
  if (b >= 0 && src.button_held(b)) return true;
  return i < 4 && src.stick(i);
}

int pressed(int a, int b = -1) { return g().input_pressed[a] || (b >= 0 && g().input_pressed[b]) ? 1 : 0; }
int held(int a, int b = -1) { return g().input_held[a] || (b >= 0 && g().input_held[b]) ? 1 : 0; }

}  // namespace

SlotSources device_sources(double axis_value) {
  SlotSources s;
  s.key_held = [](int vk) { return eng::keyboard_check(vk); };
  s.button_held = [](int b) { return eng::gamepad_button_check(0, b); };
  s.stick = [axis_value](int dir) { return gamepad_axis_check(axis_value, 0, dir) == 1; };
  return s;
}

void poll_slots(Global& gl, const SlotSources& src) {
  gl.input_pressed.fill(0);
  gl.input_released.fill(0);
  for (int i = 0; i < kSlots; ++i) {
    if (slot_down(gl, src, i)) {
      // `input_held` still has the previous poll's state, so it is tested before being
      // overwritten: a slot down for three polls gives pressed 1, 0, 0, then released 1 on the
      // next.
      if (gl.input_held[i] == 0) gl.input_pressed[i] = 1;
      gl.input_held[i] = 1;
    } else {
      if (gl.input_held[i] == 1) gl.input_released[i] = 1;
      gl.input_held[i] = 0;
    }
  }
}

int gamepad_axis_check(double axis_value, int pad, int dir) {
  double h = eng::gamepad_axis_value(pad, 0), v = eng::gamepad_axis_value(pad, 1);
  switch (dir) {
    case 0: return v <= -axis_value;
    case 1: return h >= axis_value;
    case 2: return v >= axis_value;
    case 3: return h <= -axis_value;
    default: return 0;
  }
}

int button1_p() { return pressed(4, 7); }
int button2_p() { return pressed(5, 8); }
int button3_p() { return pressed(6, 9); }
int button2_h() { return held(5, 8); }
int button3_h() { return held(6, 9); }
int down_p() { return pressed(0); }
int right_p() { return pressed(1); }
int up_p() { return pressed(2); }
int left_p() { return pressed(3); }
int down_h() { return held(0); }
int right_h() { return held(1); }
int up_h() { return held(2); }
int left_h() { return held(3); }

}  // namespace core
