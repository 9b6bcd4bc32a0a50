#include "battle/soul/soul_fixtures.h"

#include <string>
#include <vector>

#include "battle/battle_controller.h"
#include "battle/families.h"
#include "battle/heart.h"
#include "battle/soul/balloon.h"
#include "battle/soul/collide_bullet.h"
#include "battle/soul/darkener.h"
#include "battle/soul/growtangle.h"
#include "battle/soul/heart_flight.h"
#include "core/fixtures.h"
#include "core/globals.h"
#include "engine/runtime.h"
#include "engine/sprite.h"

namespace battle {
namespace {

struct FxBullet {
  double x, y;
  double active = 1;
  double target = 0;
  double damage = 10;
  double grazepoints = 4, timepoints = 2;
};

struct FxWall {
  double x, y;  // a 40 px block
};

enum class Box { none, full, growing };

// The enemy phase as the boss and the controller run it, by the stage's own step count.
struct Phase {
  bool run = false;
  bool talk = false;    // a line in a balloon first, paced by blconskip(`skip`)
  double skip = 15;
  double sweep_at = 0;  // the controller's end of the phase (0 = never)
};

struct SoulRoom {
  const char* name;
  Box box = Box::full;     // at the view's (320, 170)
  bool heart = true;       // a soul at (hx, hy) from the start
  double hx = 310, hy = 160;
  double inv = -1, turntimer = 100, tension = 0, mnfight = 0;
  double boundaryup = 0, keep = 0;
  std::vector<FxBullet> bullets = {};
  std::vector<FxWall> walls = {};
  bool controller = false; // a battle controller, which takes the graze sound request
  bool hero = false;       // a hero actor that the dimmer darkens
  bool edge = false;       // a white rim
  bool marker = false;     // the soul's entry point at (200, 100)
  int darkeners = 0;       // made at the start
  Phase phase = {};
};

const std::vector<SoulRoom>& rooms() {
  static const std::vector<SoulRoom> kRooms = {
      // The soul in the middle of a standing box.
      {.name = "fx_soul_box"},
      // Near the box's right wall.
      {.name = "fx_soul_wall", .hx = 374},
      // No box: the screen limits.
      {.name = "fx_soul_free_tl", .box = Box::none, .hx = 3, .hy = 2},
      {.name = "fx_soul_free_br", .box = Box::none, .hx = 622, .hy = 302},
      {.name = "fx_soul_free_low", .box = Box::none, .hx = 622, .hy = 302, .boundaryup = 10},
      // Right of the soul, a block whose top edge lies level with the soul's tenth row.
      {.name = "fx_soul_corner", .box = Box::none, .hx = 384, .hy = 190, .walls = {{400, 200}}},
      // A bullet on the soul, harmful or not, and one below it in the graze area.
      {.name = "fx_soul_hit", .bullets = {{310, 160}}},
      {.name = "fx_soul_hit_party", .bullets = {{310, 160, 1, 3, 30}}},
      {.name = "fx_soul_hit_inv", .inv = 5, .bullets = {{310, 160}}},
      {.name = "fx_soul_harmless", .bullets = {{310, 160, 0}}},
      {.name = "fx_soul_graze", .bullets = {{308, 178, 0, 0, 10, 4, 2}}, .controller = true},
      {.name = "fx_soul_graze_inv", .inv = 1, .bullets = {{308, 178, 0, 0, 10, 4, 2}}},
      {.name = "fx_soul_graze_late", .turntimer = 9, .bullets = {{308, 178, 0, 0, 10, 4, 2}}},
      // The box holding the soul away from its border.
      {.name = "fx_soul_keep", .hx = 380, .hy = 240, .keep = 1},
      // A whole enemy phase: dimmer, flight in, growing box, the end and the flight back.
      {.name = "fx_soul_phase", .box = Box::none, .heart = false, .hero = true, .edge = true,
       .phase = {.run = true, .sweep_at = 40}},
      {.name = "fx_soul_marker", .box = Box::none, .heart = false, .marker = true, .phase = {.run = true}},
      {.name = "fx_soul_talk", .box = Box::none, .heart = false, .phase = {.run = true, .talk = true}},
      {.name = "fx_soul_talk_writer", .box = Box::none, .heart = false,
       .phase = {.run = true, .talk = true, .skip = -1}},
      // The controller's bullet phase runs out three frames in and sweeps the arena.
      {.name = "fx_soul_sweep", .turntimer = 3, .mnfight = 2, .controller = true, .darkeners = 1},
      {.name = "fx_soul_two_dimmers", .box = Box::none, .heart = false, .darkeners = 2},
  };
  return kRooms;
}

const SoulRoom* room_of_run() {
  for (const SoulRoom& r : rooms())
    if (eng::rt().room_name() == r.name) return &r;
  return nullptr;
}

class FxSoulWall : public BattleSolid {
  ENG_CLASS(FxSoulWall, BattleSolid)
 public:
  void on_create() override {
    sprite_index = eng::sprite_find("spr_solidblock");
    image_xscale = image_yscale = 2;
  }
};

class FxSoulBullet : public CollideBullet {
  ENG_CLASS(FxSoulBullet, CollideBullet)
 public:
  void on_create() override { sprite_index = eng::sprite_find("spr_solidblock"); }
  void fields(eng::FieldSink& f) const override { BulletParent::fields(f); }
};

class FxSoulHero : public HeroParent {
  ENG_CLASS(FxSoulHero, HeroParent)
};

// Runs the enemy phase the way the boss and the controller do.
class FxSoulStage : public eng::Instance, public BlconOwner {
  ENG_CLASS(FxSoulStage, eng::Instance)
 public:
  void on_step() override {
    const SoulRoom* room = room_of_run();
    if (!room) return;
    const Phase& p = room->phase;
    core::Global& gl = core::g();
    eng::Runtime& r = eng::rt();
    t += 1;
    if (t == 1) {
      if (!r.exists<Darkener>()) r.create<Darkener>(0, 0);
      if (p.talk) {
        gl.msg[0] = "一片混沌，&混沌！/%";
        gl.typer = 50;
        enemyblcon(*this, r.view.x + 340, r.view.y + 140, 3);
        gl.mnfight = 1;
      } else {
        gl.mnfight = 2;
      }
      talktimer = 0;
    }
    if (gl.mnfight == 1) blconskip(*this, p.skip);
    if (gl.mnfight == 2 && !started) {
      started = true;
      if (!r.exists<MoveHeart>()) moveheart_spawn();
      if (!r.exists<Growtangle>()) r.create<Growtangle>(r.view.x + 320, r.view.y + 170);
    }
    if (t == p.sweep_at) {
      r.destroy_all<BulletParent>();
      r.with<Darkener>([](Darkener& d) { d.darken = 0; });
      r.with<Heart>([&](Heart& h) {
        double hx = h.x, hy = h.y;
        r.destroy(&h);
        r.create<ReturnHeart>(hx, hy);
      });
    }
  }
  void fields(eng::FieldSink& f) const override {
    f("t", t);
    f("talktimer", talktimer);
    f.handle("myblcon", myblcon);
  }

 private:
  double t = 0;
  bool started = false;
};

void populate(const SoulRoom& room) {
  eng::Runtime& r = eng::rt();
  core::Global& gl = core::g();
  if (room.controller) r.create<BattleController>(0, 0);  // first: it resets the battle globals
  gl.inv = room.inv;
  gl.invc = 1;
  gl.turntimer = room.turntimer;
  gl.mnfight = room.mnfight;
  gl.tension = room.tension;
  gl.maxtension = 250;
  gl.battledf = {2, 2, 2};  // every hit below loses 6 to defence
  if (room.edge) {
    WhiteEdge* e = r.create<WhiteEdge>(0, 0);
    e->image_xscale = e->image_yscale = 10;  // the rim round the whole view
  }
  if (room.marker) r.create<HeartMarker>(200, 100);
  if (room.hero) r.create<FxSoulHero>(80, 100);
  for (int i = 0; i < room.darkeners; ++i) r.create<Darkener>(0, 0);
  if (room.box != Box::none) {
    Growtangle* b = r.create<Growtangle>(r.view.x + 320, r.view.y + 170);
    b->keep = room.keep;
    if (room.box == Box::full) {
      b->timer = b->maxtimer;
      b->growcon = 2;
      b->image_xscale = b->image_yscale = Growtangle::kFullScale;
      b->image_alpha = 1;
    }
  }
  for (const FxWall& w : room.walls) r.create<FxSoulWall>(w.x, w.y);
  if (room.heart) {
    Heart* h = r.create<Heart>(room.hx, room.hy);
    h->boundaryup = room.boundaryup;
  }
  for (const FxBullet& fb : room.bullets) {
    FxSoulBullet* b = r.create<FxSoulBullet>(fb.x, fb.y);
    b->active = fb.active;
    b->target = fb.target;
    b->damage = fb.damage;
    b->grazepoints = fb.grazepoints;
    b->timepoints = fb.timepoints;
  }
  if (room.phase.run) r.create<FxSoulStage>(0, 0);
}

}  // namespace

void add_soul_fixture_rooms() {
  eng::Runtime& r = eng::rt();
  r.register_class<FxSoulWall>();
  r.register_class<FxSoulBullet>();
  r.register_class<FxSoulHero>();
  r.register_class<FxSoulStage>();
  for (const SoulRoom& room : rooms()) {
    eng::RoomDef def;
    def.name = room.name;
    def.view.enabled = true;
    def.creation_code = [&room]() { populate(room); };
    core::add_fixture_room(std::move(def));
  }
}

}  // namespace battle
