#pragma once
// The real window: SDL events into the input sources, the picture onto the screen.
#include "engine/image.h"

namespace app {

// Opens the display and the window. It touches nothing of the engine, so the game's setup
// may run beside it; window_attach() then connects the two.
bool window_open();
// The display's size and touch screen into the engine, and the engine's window requests and
// message boxes to the window.
void window_attach();
void window_close();
// Polls SDL events; returns false when the window was closed.
bool window_poll();
// Shows the 640x480 picture scaled to the window, letterboxed in black.
void window_present(const eng::Image& picture);
// Sleeps so frames follow the room speed; returns the real seconds of the last frame.
double window_pace(double room_speed);

}  // namespace app
