/*
 * Builds small rooms that each show the party panel in one chosen state. The table in rooms()
 * describes the states, add_panel_fixture_rooms() turns each row into a room, and populate() runs
 * as its creation code: it writes the row into the shared globals, then creates the PanelHost and,
 * in a fight, the TensionBar. The globals come first because both instances read them on creation.
 * After that the host redraws from its own PanelState and the globals.
 */
#include "battle/panel/panel_fixtures.h"

#include <iterator>
#include <vector>

#include "battle/effects/heal_anim.h"
#include "battle/effects/oflash.h"
#include "battle/effects/spare_anim.h"
#include "battle/panel/charbox.h"
#include "battle/dmg_writer.h"
#include "battle/panel/tension_bar.h"
#include "core/effects/marker.h"
#include "core/fixtures.h"
#include "core/globals.h"
#include "engine/gfx.h"
#include "engine/runtime.h"
#include "engine/sprite.h"

namespace battle {
namespace {

constexpr double kHeroColours[3] = {16776960, 16711935, 65280};

struct Hp {
  double hp, maxhp;
};

// The designated initialisers in rooms() must keep this field order, and fields left out take the
// defaults here: a fight, the first slot's turn, full HP.
struct PanelRoom {
  const char* name;
  std::vector<double> party;   // hero ids by slot
  double fighting = 1;
  double charturn = 0;
  double highlighted = 0;      // the current hero's command button
  double tension = 0, tensionselect = 0;
  double charselect = -1;
  Hp hp[3] = {{90, 90}, {110, 110}, {120, 120}};  // by hero id - 1
  double mercy = 0, tired = 0;
  bool popups = false;         // a row of popups of every kind, a spare and a heal
};

const std::vector<PanelRoom>& rooms() {
  static const std::vector<PanelRoom> kRooms = {
      // Wenda choosing on SPARE with a spareable monster; Oberin low, TP rising with a cost shown.
      {.name = "room_panel_test", .party = {1, 2, 3}, .charturn = 1, .highlighted = 3, .tension = 150,
       .tensionselect = 80, .hp = {{90, 90}, {60, 110}, {25, 120}}, .mercy = 100},
      // Oberin choosing with a tired monster and enough TP: SPARE and MAGIC glow; Tarn down.
      {.name = "room_panel_glow", .party = {1, 2, 3}, .charturn = 2, .highlighted = 1, .tension = 250,
       .hp = {{-45, 90}, {110, 110}, {120, 120}}, .mercy = 100, .tired = 1},
      {.name = "room_panel_two", .party = {1, 3}, .charturn = 0, .tension = 249, .tensionselect = 300},
      {.name = "room_panel_solo", .party = {1}, .charturn = 0, .tension = 30},
      // The party menu's form: no buttons, every box in focus.
      {.name = "room_panel_menu", .party = {1, 2, 3}, .fighting = 0, .charturn = 3, .charselect = 3},
      {.name = "room_panel_popups", .party = {1, 2, 3}, .charturn = 3, .tension = 100, .popups = true},
  };
  return kRooms;
}

void popups() {
  eng::Runtime& r = eng::rt();
  struct P {
    double type, damage, message;
  };
  const P kinds[] = {{DmgWriter::kHurt, 24, 0},   {DmgWriter::kHero1, 123, 0}, {DmgWriter::kHero2, 45, 0},
                     {DmgWriter::kHero3, 67, 0},  {DmgWriter::kHeal, 30, 0},   {DmgWriter::kHeal, 30, 3},
                     {DmgWriter::kHeal, 12, 4},   {DmgWriter::kDown, 0, 0},    {DmgWriter::kHero1, 0, 0},
                     {DmgWriter::kAttackUp, 0, 0}};
  // Five popups a row: index 7 lands in column 2 of the second row, at 60 + 220 = 280 and 170 + 60
  // = 230.
  for (size_t i = 0; i < std::size(kinds); ++i) {
    DmgWriter* d = r.create<DmgWriter>(60 + 110 * (i % 5), 170 + 60 * (i / 5));
    d->type = kinds[i].type;
    d->damage = kinds[i].damage;
    d->specialmessage = kinds[i].message;
  }
  // A monster stand-in to spare and a hero stand-in to heal.
  Marker* spared = r.create<Marker>(420, 40);
  spared->sprite_index = eng::sprite_find("spr_headwenda");
  spared->image_xscale = spared->image_yscale = 3;
  spared->image_speed = 0;
  spareanim_spawn(*spared);
  Marker* healed = r.create<Marker>(140, 40);
  healed->sprite_index = eng::sprite_find("spr_headtarn");
  healed->image_xscale = healed->image_yscale = 3;
  healed->image_speed = 0;
  HealAnim* h = r.create<HealAnim>(0, 0);
  h->target = healed->id;
}

void populate(const PanelRoom& p) {
  core::Global& gl = core::g();
  // Empty slots must read 0, which PanelHost::on_create() skips; otherwise a smaller party would
  // keep heroes from an earlier room.
  gl.char_ = {0, 0, 0};
  for (size_t i = 0; i < p.party.size(); ++i) gl.char_[i] = p.party[i];
  for (int h = 0; h < 3; ++h) {
    gl.hp[h + 1] = p.hp[h].hp;
    gl.maxhp[h + 1] = p.hp[h].maxhp;
  }
  gl.fighting = p.fighting;
  gl.charturn = p.charturn;
  gl.myfight = 0;
  gl.charselect = p.charselect;
  // A charturn of 3 matches none of the three slots, so no hero is choosing and no highlight is
  // stored.
  if (p.charturn < 3) gl.bmenucoord[0][static_cast<size_t>(p.charturn)] = p.highlighted;
  gl.tension = p.tension;
  gl.monster[0] = 1;
  gl.mercymod[0] = p.mercy;
  gl.monsterstatus[0] = p.tired;
  eng::rt().create<PanelHost>(0, 0);
  if (p.fighting == 1) eng::rt().create<TensionBar>(0, 0);
  gl.tensionselect = p.tensionselect;  // after the bar, which clears it at creation
  if (p.popups) popups();
}

}  // namespace

void PanelHost::on_create() {
  const core::Global& gl = core::g();
  depth = 5;
  bcolor = eng::merge_colour(eng::merge_colour(8388736, 0, 0.7), 4210752, 0.5);
  // Starting bp at its full 152 shows the panel already slid in, and on_draw() then gets a bpoff
  // equal to yy.
  bp = bpy;
  for (int c = 0; c < 3; ++c) {
    hpcolor[c] = kHeroColours[c];
    charpos[c] = -1;
  }
  for (int slot = 0; slot < core::kParty; ++slot) {
    const double h = gl.char_[slot];
    if (h < 1 || h > 3) continue;
    // Panel arrays go by hero id: a party of {1, 3} gives charpos {0, -1, 1} and a chartotal of 2,
    // which charbox_x() uses to pick its layout.
    const size_t c = static_cast<size_t>(h - 1);
    havechar[c] = 1;
    charpos[c] = slot;
    chartotal += 1;
  }
}

void PanelHost::on_draw() {
  const eng::View& v = eng::rt().view;
  // The view origin and bpoff must be fresh before charbox(), since the box and row positions add
  // them; the strip and its lines go first so that the boxes cover them.
  xx = v.x;
  yy = v.y;
  bpoff = bpy - bp + yy;
  eng::draw_set_colour(0);
  eng::draw_rectangle(xx - 10, yy + 480 - bp, xx + 700, yy + 481, false);
  eng::draw_set_colour(static_cast<uint32_t>(bcolor));
  eng::draw_rectangle(xx - 10, yy + 480 - bp - 2, xx + 700, yy + 480 - bp, false);
  eng::draw_rectangle(xx - 10, yy + 480 - bp + 34, xx + 700, yy + 480 - bp + 36, false);
  charbox(*this);
}

void PanelHost::fields(eng::FieldSink& f) const {
  panel_fields(f);
  f("bpy", bpy);
}

void add_panel_fixture_rooms() {
  for (const PanelRoom& p : rooms()) {
    eng::RoomDef def;
    def.name = p.name;
    def.background = 0x402020;  // a dim backdrop, so black boxes show
    def.view.enabled = true;
    // The row is captured by reference, not copied, which holds because the static vector in
    // rooms() keeps it unchanged for the whole run.
    def.creation_code = [&p]() { populate(p); };
    core::add_fixture_room(std::move(def));
  }
}

}  // namespace battle
