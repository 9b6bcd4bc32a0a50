#pragma once
namespace battle {
// Registers the spell classes and sounds and installs the spell effects in the hero actors.
void spells_setup();
}  // namespace battle
