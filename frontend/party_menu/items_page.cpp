// The ITEMS page: three tabs (use, toss, key items), the two-column item grid and the
// key-item grid.
#include <algorithm>
#include <cmath>

#include "core/catalogue/items.h"
#include "core/globals.h"
#include "core/input_slots.h"
#include "core/lists.h"
#include "core/sound.h"
#include "frontend/party_menu/dark_controller.h"
#include "frontend/party_menu/field_effects.h"
#include "frontend/party_menu/menu_draw.h"

namespace frontend {

namespace {
constexpr double kSndRefuse = 61;
constexpr double kKeyTab = 2;

// An item id of 0 marks an empty slot.
bool filled(const core::List& list, double s) { return core::at_or(list, s, 0) != 0; }

// One grid move over `list` (slot s is in row s div 2, the left column when s is even).
void grid_moves(double& s, const core::List& list) {
  const bool even = std::fmod(s, 2) == 0;
  // Left and right do the same thing, switching column within the row. Only the move to the right
  // column needs a check, because the slot before a filled one is taken to be filled.
  if (core::left_p() || core::right_p()) {
    if (even && filled(list, s + 1)) s += 1;
    else if (!even) s -= 1;
  }
  if (core::down_p()) {
    // The limits keep the cursor within slots 0 to 11: 8 can reach 10 and 9 can reach 11.
    if (even && s <= 8 && filled(list, s + 2)) s += 2;
    else if (!even && s <= 9) {
      // From the right column, a last row with one item is still reachable: with five items, down
      // from slot 3 finds slot 5 empty and lands on slot 4.
      if (filled(list, s + 2)) s += 2;
      else if (filled(list, s + 1)) s += 1;
    }
  }
  if (core::up_p() && s >= 2) s -= 2;
}

// Left column x, right column x, top row y and row step of the grids.
constexpr double kGridLeft = 120, kGridRight = 350, kGridTop = 174, kRowStep = 30;
// Slot 5, for example, is in the right column of the third row, at x 350 and y 174 + 30 * 2 = 234.
double grid_x(double s) { return std::fmod(s, 2) == 0 ? kGridLeft : kGridRight; }
double grid_y(double s) { return kGridTop + kRowStep * std::floor(s / 2); }

const char* const kTabs[3] = {"使用", "丢弃", "重要"};
constexpr double kTabX[3] = {140, 280, 420}, kTabY = 124;
}  // namespace

// The hero and party steps run before the switch and may set the step back to 2 or 3, so the grid
// code then runs in the same frame. The button buffers they set to 2 keep the grid from acting on
// that same press.
void DarkController::step_items() {
  core::Global& gl = core::g();
  step_one_hero();              // step 5
  step_whole_party();           // steps 6 and 7
  if (gl.menuno == -1) return;  // the manual's dialogue took over from the menu
  switch (static_cast<int>(gl.submenu)) {
    case 1: {
      double& tab = gl.submenucoord[1];
      if (core::left_p()) {
        tab = tab == 0 ? 2 : tab - 1;
        movenoise = 1;
      }
      if (core::right_p()) {
        tab = tab == 2 ? 0 : tab + 1;
        movenoise = 1;
      }
      if (core::button1_p()) {
        // Tabs 0, 1 and 2 lead to steps 2 (use), 3 (toss) and 4 (key items).
        gl.submenu = tab + 2;
        deschaver = 1;
        if (tab != kKeyTab) {
          core::itemdesc(*this);
          // With no item in the first slot the step goes straight back to the tabs, so the use and
          // toss grids are not entered empty.
          if (gl.item[0] == 0) {
            gl.submenu = 1;
            deschaver = 0;
          }
        }
      }
      if (core::button2_p() && twobuffer < 0) {
        twobuffer = 2;
        gl.menuno = 0;
        gl.submenu = 0;
      }
      break;
    }
    case 2:
    case 3: {
      // Use and toss share this cursor, and the hero and party steps read it later to find the
      // item, so it must stay put while they are open.
      double& s = gl.submenucoord[2];
      grid_moves(s, gl.item);
      if (core::button2_p() && twobuffer < 0) {
        twobuffer = 2;
        deschaver = 0;
        gl.submenu = 1;
        break;
      }
      if (core::button1_p() && onebuffer < 0) {
        onebuffer = 3;
        if (gl.submenu == 3) {
          gl.submenu = 7;
        } else {
          // iteminfo is called for its effect on `itemtarget`: 1 goes on to choosing a hero, 2 to
          // the whole party, and any other value stays in the grid.
          core::iteminfo(*this, core::at_or(gl.item, s, 0));
          if (itemtarget == 1) gl.submenu = 5;
          if (itemtarget == 2) gl.submenu = 6;
        }
      }
      // Using or tossing the last item leaves the cursor on an empty slot, so it moves back one:
      // from slot 3 to slot 2. If slot 0 is empty the list is used up and the tabs return. The
      // step is tested again because the press above may have just left the grid.
      if ((gl.submenu == 2 || gl.submenu == 3) && !filled(gl.item, s)) {
        if (s == 0) {
          gl.submenu = 1;
          deschaver = 0;
          twobuffer = onebuffer = 2;
        } else {
          s -= 1;
        }
      }
      break;
    }
    case 4: {
      double& s = gl.submenucoord[4];
      grid_moves(s, gl.keyitem);
      if (core::button1_p() && onebuffer < 0) {
        onebuffer = 2;
        twobuffer = 1;
        if (core::at_or(keyitemusable, s, 0) == 1) {
          // 3 is past the last party slot, so itemuse finds no chosen hero. Adding 300 marks the
          // id as a key item.
          gl.charselect = 3;
          itemuse(*this, 300 + core::at_or(gl.keyitem, s, 0));
        } else {
          core::snd_play(kSndRefuse);
        }
      }
      if (core::button2_p() && twobuffer < 0) {
        twobuffer = 2;
        deschaver = 0;
        gl.submenu = 1;
      }
      break;
    }
    default: break;
  }
}

void DarkController::draw_items() {
  core::Global& gl = core::g();
  using namespace party_menu;
  const Pen pen{xx, yy};
  pen.dark_box(cur_jewel, 60, 98, 580, 384);
  pen.font("fnt_mainbig");
  core::itemname_all();
  const double step = gl.submenu;
  const double tab = gl.submenucoord[1];
  for (int t = 0; t < 3; ++t) {
    uint32_t c = kWhite;
    if (step != 1) c = t == tab ? kOrange : kGrey;
    pen.text(kTabX[t], kTabY, kTabs[t], c);
  }
  // The cursor is a double used as an array index, so it is clamped to the three tabs.
  if (step == 1) pen.heart(kTabX[static_cast<size_t>(std::clamp(tab, 0.0, 2.0))] - 28, kTabY + 9);

  const double s = gl.submenucoord[2];
  if (step == 2 || step == 3) pen.heart(grid_x(s) - 28, grid_y(s) + 9);
  // The description stays up while a hero or the party is being chosen; step 7 shows the toss
  // question in its place.
  if (step == 2 || step == 3 || step == 5 || step == 6)
    pen.text(20, 10, core::at_or(itemdesc, s, std::string()), kWhite);
  if (step == 7) pen.text(20, 10, "真的要扔掉这个#" + core::at_or(gl.itemname, s, std::string()) + "?", kWhite);

  if (tab != kKeyTab) {
    for (int i = 0; i < 12; ++i) {
      pen.shadowed(grid_x(i), grid_y(i), gl.itemname[static_cast<size_t>(i)], step == 1 ? kGrey : kWhite,
                   static_cast<uint32_t>(bcolor));
    }
  } else {
    // Called before the key item names, usable marks and descriptions are read below. step_items
    // tests the same usable marks when a key item is confirmed.
    core::keyiteminfo_all(*this);
    const double k = gl.submenucoord[4];
    for (int i = 0; i < 12; ++i) {
      const bool lit = step == 4 && keyitemusable[static_cast<size_t>(i)] == 1;
      pen.shadowed(grid_x(i), grid_y(i), keyitemname[static_cast<size_t>(i)], step == 4 && !lit ? kSilver : kWhite,
                   static_cast<uint32_t>(bcolor));
    }
    if (step == 4) {
      pen.heart(grid_x(k) - 28, grid_y(k) + 9);
      pen.text(20, 10, core::at_or(keyitemdesc, k, std::string()), kWhite);
    }
  }
}

}  // namespace frontend
