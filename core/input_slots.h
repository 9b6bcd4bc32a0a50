#pragma once
// The ten input slots: polling once per frame, and the queries every game action reads.
#include <functional>

#include "core/globals.h"

namespace core {

// What a slot can be bound to, as seen this frame. Codes out of range match nothing.
struct SlotSources {
  std::function<bool(int vk)> key_held;
  std::function<bool(int button)> button_held;
  std::function<bool(int dir)> stick;  // gamepad_axis_check of the first pad
  bool pad_active = true;
};

// The physical sources: keyboard, first gamepad and its left stick at `axis_value`.
SlotSources device_sources(double axis_value);

// Clears the pressed and released marks, then polls every slot into `gl`.
void poll_slots(Global& gl, const SlotSources& src);

// 1 when the left stick of `pad` points toward direction slot `dir` (0 down, 1 right, 2 up,
// 3 left) by at least `axis_value`; the vertical axis counts upward as positive.
int gamepad_axis_check(double axis_value, int pad, int dir);

// Slot queries, from the state polled at the start of this frame.
int button1_p();
int button2_p();
int button3_p();
int button2_h();
int button3_h();
int down_p();
int right_p();
int up_p();
int left_p();
int down_h();
int right_h();
int up_h();
int left_h();

}  // namespace core
