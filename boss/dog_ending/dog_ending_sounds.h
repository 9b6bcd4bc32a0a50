#pragma once
namespace boss {
// The sad dog's whimper and the sound of it coming apart.
void dog_ending_sounds();
}  // namespace boss
