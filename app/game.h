#pragma once
namespace app {
// Registers every subsystem with the runtime, in layer order.
void setup_game();
}  // namespace app
