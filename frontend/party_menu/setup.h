#pragma once
// Registers the party menu's classes and sounds.
void party_menu_setup();
