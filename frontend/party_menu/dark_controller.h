#pragma once
// The party menu of the setup room: the black band at the top, the party panel at the bottom,
// and a page machine on `menuno` / `submenu` (global) that runs the open page of the page
// table (pages.h). Each page lives in its own file; this class holds their shared fields and
// buffers.
#include <array>
#include <string>

#include "battle/panel/panel_state.h"
#include "core/catalogue/fields.h"
#include "engine/instance.h"

namespace frontend {

class DarkController : public eng::Instance, public battle::PanelState, public core::CatalogueFields {
  ENG_CLASS(DarkController, eng::Instance)
 public:
  // Band and panel.
  double charcon = 0;       // 1 the panels are shown, 0 they slide away
  double drawchar = 0;      // 1 while anything of the menu is drawn
  double tp = 0, tpy = 50;  // band height and its target
  double bpy = 152;         // panel rise target (bp, the rise, is in PanelState)
  double deschaver = 0;     // 1: the band shows the open page's description

  // Buffers in frames, lowered every frame; an action waits until its buffer is below 0.
  double onebuffer = 0, twobuffer = 0, threebuffer = 0, upbuffer = 0, downbuffer = 0;
  double movenoise = 0, selectnoise = 0;  // one-shot sound requests

  double cur_jewel = 0;  // darkbox's frame counter
  double menusiner = 0;  // the arrowed heart's clock (advanced by the EQUIP page's drawing)
  double equip_hue = 0;
  double equip_col = 16777215, equip_col2 = 16777215;
  double dograndom = 0;
  std::array<double, 2> pagemax{};
  double hold_up = 0, hold_down = 0;
  std::string mode_info;
  double close = 0;
  double throwitem = 0;

  // Settings and controls pages.
  double sndbuffer = 0, m_quit = 0;
  double control_select_con = 0, control_flash_timer = 0, controls_quitmenu = 0;
  double new_key = -1, new_gamepad_key = -1, gamepad_exists = 0;

  void on_create() override;
  void on_step() override;
  void on_begin_step() override;
  void on_draw() override;
  void fields(eng::FieldSink& f) const override;

  // The top bar and, for each page of the page table (pages.h), its opening, step and drawing.
  void step_top_bar();
  void draw_top_bar();
  void step_items();
  void draw_items();
  void open_equip();
  void step_equip();
  void draw_equip();
  void step_talk();
  void open_power();
  void step_power();
  void draw_power();
  void step_config();
  void draw_config();
  void open_mode();
  void step_mode();
  void draw_mode();

 private:
  // Steps shared by pages: a hero for an item or a spell, the party for an item or a toss.
  void step_one_hero();
  void step_whole_party();
  void step_controls();
  void draw_controls();
  void slide_panels();
  void reopen_after_dialogue();
};

// Hero id `hero` (1 to 3) stands in some party slot.
double havechar(double hero);
// Run as the controller when a dialogue takes over: the menu closes and its panels slide away.
void closemenu(DarkController& self);
// The `frame` of the item-icon strip at (x, y), scale 2, in the current draw colour.
void draw_item_icon(double x, double y, double frame);

}  // namespace frontend
