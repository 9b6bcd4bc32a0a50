#pragma once
// The party panel: one box per party member with its head, name, HP numbers and bar, and in
// battle the row of command buttons under the raised box of the hero who is choosing.
#include "battle/panel/panel_state.h"

namespace battle {

// Draws every party member's panel, in hero order, from the drawing instance's fields.
void charbox(PanelState& s);
// The animated lines that frame the current hero's row of command buttons, top-left (x, y).
void selectionmatrix(PanelState& s, double x, double y);
// The panel's x offset from the view's left for a party slot, from the caller's party size.
double charbox_x(const PanelState& s, double slot);

// One frame of a panel's rise while its hero chooses, and of its fall back otherwise.
double panel_rise(double mmy);
double panel_fall(double mmy);

}  // namespace battle
