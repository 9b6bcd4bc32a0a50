#pragma once
// The real window: SDL events into the input sources, the picture onto the screen.
#include "engine/image.h"

namespace app {

bool window_open();
void window_close();
// Polls SDL events; returns false when the window was closed.
bool window_poll();
// Shows the 640x480 picture scaled to the window, letterboxed in black.
void window_present(const eng::Image& picture);
// Sleeps so frames follow the room speed; returns the real seconds of the last frame.
double window_pace(double room_speed);

}  // namespace app
