#include "core/field/field_fixtures.h"

#include <vector>

#include "core/effects/shake.h"
#include "core/field/caterpillar_chara.h"
#include "core/field/main_chara.h"
#include "core/field/props.h"
#include "core/field/set_depth.h"
#include "core/fixtures.h"
#include "core/globals.h"
#include "engine/image.h"
#include "engine/runtime.h"
#include "engine/sprite.h"

namespace core {
namespace {

constexpr double kTile = 40;  // a wall tile drawn at the dark world's double size

struct Tile { double x, y; };

enum class Party { none, behind, apart };

struct FieldRoom {
  const char* name;
  int width = 640, height = 480;
  double darkzone = 1;
  double interact = 0;
  double entrance = 0;
  double lx = 0, ly = 0;      // the leader
  // behind: the party-menu rule (slots 1 and 2 at the leader less (6, 16) and (4, 12));
  // apart: the second hero 200 px left of the leader, her trail rebuilt toward her.
  Party party = Party::none;
  bool border = false;        // a ring of wall tiles along the room's edges
  std::vector<Tile> walls = {};  // further tiles
  bool props = false;         // a sign to the leader's right, a talking lantern below it
  bool shake = false;         // a view shake running from the start
  bool marker = false;        // the room's entry point, at (300, 200)
  // Walls tight around the leader's footprint, so a direction key turns it without a move, and
  // a 20 px prop at the far edge of each facing's reach (right, left, down, up), moved
  // `reach_out` px further out; -1: none.
  int reach_out = -1;
};

const std::vector<FieldRoom>& rooms() {
  static const std::vector<FieldRoom> kRooms = {
      // The walk-about room: larger than the view, with props and both followers.
      {.name = "room_field_test", .width = 1280, .height = 960, .lx = 600, .ly = 440,
       .party = Party::behind, .border = true, .walls = {{840, 360}, {880, 360}, {280, 640}}, .props = true},
      // Corner sliding: a tile whose top lies 3 px above the leader's feet, to its right.
      {.name = "room_field_slide_h", .lx = 364, .ly = 167, .walls = {{400, 240}}},
      // Corner sliding: a tile overlapping the right 3 px of the leader's footprint, above it.
      {.name = "room_field_slide_v", .lx = 364, .ly = 167, .walls = {{395, 177}}},
      // A room smaller than the view.
      {.name = "room_field_small", .width = 400, .height = 300, .lx = 100, .ly = 100},
      {.name = "room_field_light", .width = 1280, .height = 960, .darkzone = 0, .lx = 600, .ly = 440},
      // A shake running while the leader stands off-centre.
      {.name = "room_field_shake", .width = 1280, .height = 960, .lx = 900, .ly = 700, .shake = true},
      {.name = "room_field_interp", .width = 1280, .height = 960, .lx = 600, .ly = 440, .party = Party::apart},
      // The leader held still, as in the setup room.
      {.name = "room_field_held", .width = 1280, .height = 960, .interact = 5, .lx = 600, .ly = 440},
      // Entering by a mark: the leader starts at the room's entry point.
      {.name = "room_field_entrance", .width = 1280, .height = 960, .interact = 3, .entrance = 1, .lx = 600,
       .ly = 440, .marker = true},
      {.name = "room_field_reach", .lx = 600, .ly = 440, .reach_out = 0},
      {.name = "room_field_reach_out", .lx = 600, .ly = 440, .reach_out = 1},
  };
  return kRooms;
}

void wall(double x, double y) {
  SolidBlock* b = eng::rt().create<SolidBlock>(x, y);
  b->image_xscale = b->image_yscale = 2;
  b->visible = true;  // shown, so a picture of the room explains what the leader does
}

// For a leader at (600, 440) in the dark world (footprint x 606-633, y 492-515).
void reach_room(double out) {
  for (Tile t : {Tile{566, 452}, Tile{606, 452}, Tile{646, 452}, Tile{566, 516}, Tile{606, 516}, Tile{646, 516},
                 Tile{566, 492}, Tile{634, 492}})
    wall(t.x, t.y);
  // Reach ends at x 666 (right), x 574 (left), y 546 (down) and y 450 (up).
  for (Tile t : {Tile{666 + out, 495}, Tile{555 - out, 495}, Tile{610, 546 + out}, Tile{610, 431 - out}}) {
    Interactable* prop = eng::rt().create<Interactable>(t.x, t.y);
    prop->sprite_index = eng::sprite_find("spr_solidblock");  // a plain 20 px box
  }
}

void populate(const FieldRoom& r) {
  eng::Runtime& rt = eng::rt();
  g().darkzone = r.darkzone;
  g().interact = r.interact;
  g().entrance = r.entrance;
  if (r.marker) rt.create<MarkerA>(300, 200);
  if (r.border) {
    for (double x = 0; x < r.width; x += kTile) {
      wall(x, 0);
      wall(x, r.height - kTile);
    }
    for (double y = kTile; y < r.height - kTile; y += kTile) {
      wall(0, y);
      wall(r.width - kTile, y);
    }
  }
  for (const Tile& t : r.walls) wall(t.x, t.y);
  if (r.reach_out >= 0) reach_room(r.reach_out);
  if (r.props) {
    Interactable* sign = rt.create<Interactable>(r.lx + 80, r.ly + 10);
    InteractableSolid* lantern = rt.create<InteractableSolid>(r.lx, r.ly + 120);
    for (eng::Instance* prop : {static_cast<eng::Instance*>(sign), static_cast<eng::Instance*>(lantern)}) {
      prop->image_xscale = prop->image_yscale = 2;
      set_depth(*prop);
    }
  }
  MainChara* leader = rt.create<MainChara>(r.lx, r.ly);
  if (r.party == Party::behind) {
    makecaterpillar(leader->x - 6, leader->y - 16, 2, 0);
    makecaterpillar(leader->x - 4, leader->y - 12, 3, 1);
  } else if (r.party == Party::apart) {
    caterpillar_interpolate(*makecaterpillar(leader->x - 200, leader->y, 2, 0));
  }
  if (r.shake) {
    Shake* s = rt.create<Shake>(0, 0);
    s->shakex = s->shakey = 8;
  }
}

}  // namespace

void add_field_fixture_rooms() {
  for (const FieldRoom& r : rooms()) {
    eng::RoomDef def;
    def.name = r.name;
    def.width = r.width;
    def.height = r.height;
    def.background = eng::make_colour(48, 38, 58);  // a dusky floor
    def.view.enabled = true;
    def.view.w = 640;
    def.view.h = 480;
    def.creation_code = [&r]() { populate(r); };
    add_fixture_room(std::move(def));
  }
}

}  // namespace core
