// The CONFIG page.
#include "frontend/party_menu/dark_controller.h"

void DarkController::step_config() {}
void DarkController::draw_config() {}
