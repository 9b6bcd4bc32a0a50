#pragma once
// Registers the boss fight's classes and sounds with the runtime.
void boss_setup();
