#pragma once
// Registers the battle system's classes and sounds. Called after core_setup().
void battle_setup();
