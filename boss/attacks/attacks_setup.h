#pragma once
// Registers the attack generator, the bullets of its patterns, their pictures, sounds and
// test rooms.
namespace boss {
void attacks_setup();
}  // namespace boss
