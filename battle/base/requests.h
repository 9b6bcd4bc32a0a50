#pragma once
// Requests to the battle controller, for the parts of the battle that sit below it. The sounds
// are one-shot: the controller plays each once at its next step and clears it.
namespace battle {
void request_damagenoise();
void request_grazenoise();
// The heroes' actions are done: the spell and item phase, the attack bar or the victory
// follows at once, as the controller's turn flow decides.
void request_attackphase();
}  // namespace battle
