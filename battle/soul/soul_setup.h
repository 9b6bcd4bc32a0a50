#pragma once
// Registers the soul, the box, grazing, the flights, the dimmer and the balloon.
namespace battle {
void soul_setup();
}  // namespace battle
