#pragma once
// Registers the screen effects' classes with the runtime.
void core_effects_setup();
