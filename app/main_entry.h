#pragma once
namespace app {
// Parses the command line and runs the game. `extra_setup`, when given, runs right after the
// game's own setup: a test build adds its rooms there.
int main_entry(int argc, char** argv, void (*extra_setup)() = nullptr);
}  // namespace app
