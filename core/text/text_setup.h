#pragma once
namespace text {
// Registers the text classes, and the writer's test room (joins only when a test asks).
void text_setup();
}  // namespace text
