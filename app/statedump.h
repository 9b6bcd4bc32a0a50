#pragma once
#include <string>

namespace app {
// The state as JSON: frame, room, room speed, caption, globals, messages and live instances.
std::string state_json();
bool write_state(const std::string& path);
bool write_state_text(const std::string& path, const std::string& json);
}  // namespace app
