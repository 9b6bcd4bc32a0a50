#pragma once
// The touch layer's sound effects, and a one-shot play by name.
namespace touch {

void touch_sounds();
void play_sound(const char* name);

}  // namespace touch
