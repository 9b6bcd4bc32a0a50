#pragma once

namespace frontend {

// Registers the party menu's classes and sounds.
void party_menu_setup();

}  // namespace frontend
