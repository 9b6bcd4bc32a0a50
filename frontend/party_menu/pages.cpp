#include "frontend/party_menu/pages.h"

#include "frontend/party_menu/dark_controller.h"

namespace frontend::party_menu {
namespace {
using C = DarkController;
using core::Global;

const Page kPages[] = {
    // menuno, icon, x, description, first step, cleared on opening, fresh with a controller,
    // done flag, opening, step, draw
    {1, "spr_darkitembt", 120, 0, 1, {1, 4}, {1, 7}, nullptr, nullptr, &C::step_items, &C::draw_items},
    {2,
     "spr_darkequipbt",
     220,
     1,
     10,
     {10, 14},
     {10, 14},
     &Global::equipped_done,
     &C::open_equip,
     &C::step_equip,
     &C::draw_equip},
    // TALK: no path opens it.
    {3, nullptr, 0, 2, 0, {}, {}, nullptr, nullptr, &C::step_talk, nullptr},
    // The hero cursor keeps its place from one opening to the next.
    {4, "spr_darktechbt", 320, 3, 20, {}, {20, 22}, nullptr, &C::open_power, &C::step_power, &C::draw_power},
    {5, "spr_darkconfigbt", 420, 4, 30, {30, 30}, {30, 35}, nullptr, nullptr, &C::step_config, &C::draw_config},
    // The mode cursor outlives a room restart; opening the page clears it.
    {6, "spr_darkmodebt", 520, 5, 99, {99, 99}, {}, &Global::mode_done, &C::open_mode, &C::step_mode, &C::draw_mode},
};
}  // namespace

std::span<const Page> pages() { return kPages; }

}  // namespace frontend::party_menu
