#pragma once
namespace boss {
// Registers the dog ending's classes and sounds.
void dog_ending_setup();
}  // namespace boss
