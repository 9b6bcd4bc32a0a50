#pragma once
namespace core {
// Parses every embedded sprite text and registers it by name. A text that does not parse is
// reported as an error at start and left out.
void register_sprites();
}  // namespace core
