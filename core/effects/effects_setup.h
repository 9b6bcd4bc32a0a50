#pragma once
// Registers the screen effects' classes with the runtime.
void effects_setup();
