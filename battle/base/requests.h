#pragma once
// One-shot sound requests to the battle controller, for the parts of the battle that sit
// below it: the controller plays each once at its next step and clears it.
namespace battle {
void request_damagenoise();
void request_grazenoise();
}  // namespace battle
