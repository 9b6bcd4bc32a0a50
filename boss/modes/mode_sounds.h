#pragma once
namespace boss {
// Adds the modes' sounds: the chaos change and shake, and the skeleton's ten voices.
void mode_sounds_add();
}  // namespace boss
