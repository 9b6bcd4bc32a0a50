#pragma once
namespace dialogue {
// The test room "fx_dialogue": a dialogue opened from "fx_dialogue.ini" in the working folder.
void add_dialogue_fixture();
}  // namespace dialogue
