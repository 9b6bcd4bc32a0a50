// The POWER page.
#include "frontend/party_menu/dark_controller.h"
#include "frontend/party_menu/field_effects.h"

void DarkController::step_power() {}
void DarkController::draw_power() {}
void spell_overworld(DarkController& self, double id) {
  self.usable = 0;
  (void)id;
}
