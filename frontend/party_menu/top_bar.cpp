// The top bar: the icons of the pages in the band, the cursor ringing over them, and confirm
// opening the page under it.
#include "core/globals.h"
#include "core/input_slots.h"
#include "frontend/party_menu/dark_controller.h"
#include "frontend/party_menu/menu_draw.h"
#include "frontend/party_menu/pages.h"

namespace frontend {

namespace {
using party_menu::Page;

// The page of top-bar entry `entry`, or nullptr outside the bar.
const Page* page_at(double entry) {
  const auto all = party_menu::pages();
  if (!(entry >= 0 && entry < static_cast<double>(all.size()))) return nullptr;
  return &all[static_cast<size_t>(entry)];
}

// The entry one step from `entry` in direction `dir` (±1), round the ends, passing over pages
// that have no icon.
double next_entry(double entry, int dir) {
  const int n = static_cast<int>(party_menu::pages().size());
  int i = page_at(entry) ? static_cast<int>(entry) : 0;
  do i = (i + dir + n) % n;
  while (!party_menu::pages()[static_cast<size_t>(i)].icon);
  return i;
}
}  // namespace

void DarkController::step_top_bar() {
  core::Global& gl = core::g();
  gl.submenu = 0;
  double& c = gl.menucoord[0];
  if (core::left_p()) {
    c = next_entry(c, -1);
    movenoise = 1;
  }
  if (core::right_p()) {
    c = next_entry(c, 1);
    movenoise = 1;
  }
  if (!(core::button1_p() && onebuffer < 0)) return;
  onebuffer = 2;
  const Page* page = page_at(c);
  if (!page || !page->icon) return;
  gl.menuno = page->menuno;
  gl.submenu = page->first_step;
  for (double i = page->cleared.from; i <= page->cleared.to; ++i) gl.submenucoord[static_cast<size_t>(i)] = 0;
  if (page->open) (this->*page->open)();
}

void DarkController::draw_top_bar() {
  core::Global& gl = core::g();
  const party_menu::Pen pen{xx, yy};
  const double cursor = gl.menucoord[0];
  if (const Page* under = page_at(cursor)) pen.sprite("spr_darkmenudesc", under->desc_frame, 20, tp - 56, 2);
  const auto all = party_menu::pages();
  for (size_t i = 0; i < all.size(); ++i) {
    const Page& page = all[i];
    if (!page.icon) continue;
    const bool under = cursor == static_cast<double>(i);
    double frame = gl.menuno == page.menuno ? 2 : under ? 0 : 1;
    const double done = page.done ? gl.*page.done : 1;
    if (done == 0) frame = 3;
    const uint32_t tint = done == 0 ? static_cast<uint32_t>(equip_col) : party_menu::kWhite;
    pen.sprite(page.icon, frame, page.icon_x, tp - 60, 2, tint);
    // A page that waits to be seen also shows a heart while the cursor is on it.
    if (page.done && under) pen.sprite("spr_darkbt_heart", 0, page.icon_x, tp - 60, 2);
  }
  for (const Page& page : all)
    if (page.done && gl.menuno == page.menuno) gl.*page.done = 1;
}

}  // namespace frontend
