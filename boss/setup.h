#pragma once
// Registers the boss fight's classes, sounds and test rooms with the runtime.
void boss_setup();
