#pragma once
// Registers the battle system's classes, sounds and fixture rooms.
void battle_setup();
