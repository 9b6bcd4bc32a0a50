#pragma once
// Registers the touch layer's classes and sounds with the runtime.
void touch_setup();
