#pragma once
// Registers the battle system's classes, sounds and test rooms. Called after core_setup().
void battle_setup();
