#pragma once
// Registers the dialogue classes, the writer's link to the choice boxes and the test rooms.
void core_dialogue_setup();
