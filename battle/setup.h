#pragma once
// Registers the battle system's classes, sounds and rooms with the runtime.
void battle_setup();
