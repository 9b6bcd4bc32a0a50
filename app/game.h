#pragma once
namespace app {
// The window's caption until a screen sets one of its own.
inline constexpr char kGameName[] = "Zorbo";
// Registers every subsystem with the runtime, in layer order.
void setup_game();
}  // namespace app
