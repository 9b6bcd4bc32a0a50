#pragma once
// Registers the scythes and their sounds.
namespace boss {
void scythes_setup();
}  // namespace boss
