#pragma once
namespace boss {
// Registers the battle modes' classes (chaos, skeleton voices, double speed, speed-run
// overlay) and their sounds.
void modes_setup();
}  // namespace boss
