#pragma once
namespace core {
// The start-time read of the stats file. For now: the starting gear and Tarn's configured
// attack as a file without any key gives them.
void load_config();
}  // namespace core
