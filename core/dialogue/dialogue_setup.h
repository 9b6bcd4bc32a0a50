#pragma once
// Registers the dialogue classes and the writer's link to the choice boxes.
namespace dialogue {
void dialogue_setup();
}  // namespace dialogue
