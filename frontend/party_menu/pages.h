#pragma once
// The party menu's pages, one row each: the top bar's icon and description for it, what
// opening it sets, and the controller's step and draw of the open page. The top bar's entries
// are the rows in this order (`menucoord[0]` is the row); its cursor passes over a row
// without an icon.
#include <span>

#include "core/globals.h"

namespace frontend {

class DarkController;

namespace party_menu {

// Cursors `submenucoord[from]` to `submenucoord[to]`; none when `from` > `to`.
struct Cursors {
  double from = 1, to = 0;
};

struct Page {
  double menuno;                   // `menuno` while the page is open
  const char* icon;                // the top bar's sprite; nullptr: not on the bar, never opened
  double icon_x;                   // the icon's x in the band
  double desc_frame;               // the description strip's frame while the cursor is on the page
  double first_step;               // `submenu` on opening
  Cursors cleared;                 // set to 0 on opening
  Cursors fresh;                   // set to 0 by each new controller
  double core::Global::*done;      // 0 until the page is first shown: its icon cycles its hue
  void (DarkController::*open)();  // the rest of opening, or nullptr
  void (DarkController::*step)();
  void (DarkController::*draw)();  // nullptr: nothing of its own
};

std::span<const Page> pages();

}  // namespace party_menu

}  // namespace frontend
