#pragma once
// Registers the touch layer's classes, sounds and test rooms with the runtime.
void touch_setup();
