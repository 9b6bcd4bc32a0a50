#pragma once
namespace boss {
// Registers the fun-mode powers' animations, particles and yellow soul, and their sounds.
void fun_setup();
}  // namespace boss
