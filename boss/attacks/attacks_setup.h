#pragma once
// Registers the attack generator, the bullets of its patterns, their pictures and sounds.
namespace boss {
void attacks_setup();
}  // namespace boss
