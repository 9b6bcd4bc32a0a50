#pragma once
// Registers the game core's classes, sprites and rooms with the runtime.
void core_setup();
