#pragma once
namespace text {
// Registers the text classes.
void text_setup();
}  // namespace text
