#pragma once
// Registers the dialogue classes, the writer's link to the choice boxes and the test rooms.
namespace dialogue {
void dialogue_setup();
}  // namespace dialogue
