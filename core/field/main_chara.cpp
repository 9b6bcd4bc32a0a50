#include "core/field/main_chara.h"

#include <array>
#include <cmath>

#include "core/effects/shake.h"
#include "core/field/props.h"
#include "core/field/set_depth.h"
#include "core/field/wall_move.h"
#include "core/flags.h"
#include "core/globals.h"
#include "core/input_slots.h"
#include "engine/runtime.h"

namespace core {

namespace {

constexpr double kNoDir = -1;
constexpr int kFacingDown = 0, kFacingRight = 1, kFacingUp = 2, kFacingLeft = 3;

// Running adds to the walking speed: [world][stretch], the stretch past 10 and past 60 steps.
constexpr std::array<std::array<double, 3>, 2> kRunBonus = {{{1, 2, 3}, {2, 4, 5}}};
constexpr double kRunLong = 10, kRunLonger = 60;

// The rectangle searched for a prop in front of the leader, by facing, as offsets from the
// leader's position in units of the sprite size (w, h) and the world factor d, and the facing
// the addressed prop turns to.
struct Reach {
  // corner = x + a*w + b*d, y + c*h + e*d
  double x1w, x1d, y1h, y1d, x2w, x2d, y2h, y2d;
  double prop_facing;
};
constexpr std::array<Reach, 4> kReach = {{
    /* down  */ {0, 4, 0, 28, 1, -4, 1, 15, kFacingUp},
    /* right */ {0.5, 0, 0.5, 6, 1, 13, 1, 0, kFacingLeft},
    /* up    */ {0, 3, 1, -5, 1, -5, 0, 5, kFacingDown},
    /* left  */ {0.5, 0, 0.5, 6, 0, -13, 1, 0, kFacingRight},
}};

int facing_index(double f) {
  int i = static_cast<int>(f);
  return i >= 0 && i < 4 ? i : 0;
}

}  // namespace

double run_bonus(double darkzone, double runtimer) {
  const auto& row = kRunBonus[darkzone == 1 ? 1 : 0];
  if (runtimer > kRunLonger) return row[2];
  if (runtimer > kRunLong) return row[1];
  return row[0];
}

void MainChara::on_create() {
  Global& gl = g();
  eng::Runtime& rt = eng::rt();
  sprites = walk_sprites(1);
  sprite_index = sprites.dsprite();
  mask_index = leader_mask();
  set_depth(*this);
  alarm[2] = 2;
  bg = rt.exists<BackgrounderParent>() ? 1 : 0;
  if (eng::Instance* heart = rt.create<OverworldHeart>(x, y)) battleheart = heart->id;
  if (gl.darkzone == 1) {
    image_xscale = image_yscale = 2;
    bwspeed = 4;
  } else {
    bwspeed = 3;
  }
  wspeed = bwspeed;
  image_speed = 0;
  sprite_index = sprites[facing_index(gl.facing)];
  gl.menuno = 0;
  for (int i = 0; i < 10; ++i) gl.menucoord[i] = 0;
  if (gl.interact == 3 && gl.entrance > 0) {
    if (MarkerA* m = rt.first<MarkerA>()) {
      x = m->x;
      y = m->y;
    }
  }
  initwd = sprite_width(*this);
  initht = sprite_height(*this);
  for (int party = 0; party < kParty; ++party) {
    double hero = gl.char_[party];
    double df = at_or(gl.df, hero, 0);
    double bonus = 0;
    if (const auto* gear = slot(gl.itemdf, hero))
      for (int k = 0; k < 3; ++k) bonus += (*gear)[k];
    gl.battledf[party] = df + bonus;
  }
}

void MainChara::on_step() {
  set_depth(*this);
  const double x0 = x, y0 = y;
  nopress = (left == 0 && right == 0 && up == 0 && down == 0) ? 1 : 0;
  left = right = up = down = 0;
  runmove = 0;

  if (g().interact == 0) free_play_move();

  // Walk animation, every step.
  bool walking = (x != x0 || y != y0) && nopress == 0;
  image_index = walk_step(walk, walking, runmove == 1, image_index);
  sprite_index = sprites[facing_index(g().facing)];

  address_prop();

  onebuffer -= 1;
  twobuffer -= 1;
}

void MainChara::free_play_move() {
  Global& gl = g();
  const bool cancel = button2_h() && twobuffer < 0;
  run = gl.flag[flags::kAutoRun] == 0 ? (cancel ? 1 : 0) : (cancel ? 0 : 1);
  wspeed = run ? bwspeed + run_bonus(gl.darkzone, runtimer) : bwspeed;

  left = left_h();
  right = right_h();
  up = up_h();
  down = down_h();
  px = py = 0;
  if (right) px = wspeed;
  if (left) px = -wspeed;
  if (down) py = wspeed;
  if (up) py = -wspeed;
  const bool any = left || right || up || down;
  const double step_dir = up ? kFacingUp : down ? kFacingDown : left ? kFacingLeft : right ? kFacingRight : kNoDir;
  turn(any, step_dir);

  WallMove m{x, y, px, py};
  eng::Runtime& rt = eng::rt();
  resolve_walls(m, wspeed, {left != 0, right != 0, up != 0, down != 0},
                [&](double tx, double ty) { return !rt.place_meeting(*this, tx, ty, SolidBlock::static_class()); });
  x = m.x;
  y = m.y;
  px = m.px;
  py = m.py;

  const bool met = m.hmeet || m.vmeet || m.dmeet;
  if (run && !met && (px != 0 || py != 0)) {
    runmove = 1;
    runtimer += 1;
  } else {
    runtimer = 0;
  }
  x += px;
  y += py;
  nopress = 0;
}

// A held key keeps its facing; the opposite key turns at once; otherwise the step's direction.
// The rules run in this order, each seeing the facing the ones before it left.
void MainChara::turn(bool any, double step_dir) {
  struct Rule {
    double facing, opposite;
    double MainChara::*own_key, MainChara::*opposite_key;
  };
  static constexpr Rule kRules[] = {
      {kFacingUp, kFacingDown, &MainChara::up, &MainChara::down},
      {kFacingDown, kFacingUp, &MainChara::down, &MainChara::up},
      {kFacingLeft, kFacingRight, &MainChara::left, &MainChara::right},
      {kFacingRight, kFacingLeft, &MainChara::right, &MainChara::left},
  };
  double& f = g().facing;
  if (nopress == 1 && any) f = step_dir;
  for (const Rule& r : kRules) {
    if (f != r.facing) continue;
    if (this->*r.opposite_key) f = r.opposite;
    if (!(this->*r.own_key) && any) f = step_dir;
  }
}

void MainChara::address_prop() {
  Global& gl = g();
  if (!(onebuffer < 0 && gl.interact == 0 && button1_p())) return;
  const double w = sprite_width(*this), h = sprite_height(*this), dz = gl.darkzone + 1;
  const Reach& k = kReach[facing_index(gl.facing)];
  const double x1 = x + k.x1w * w + k.x1d * dz, y1 = y + k.y1h * h + k.y1d * dz;
  const double x2 = x + k.x2w * w + k.x2d * dz, y2 = y + k.y2h * h + k.y2d * dz;
  eng::Runtime& rt = eng::rt();
  eng::Instance* prop = rt.collision_rectangle(x1, y1, x2, y2, Interactable::static_class(), false, this);
  if (eng::Instance* wall = rt.collision_rectangle(x1, y1, x2, y2, InteractableSolid::static_class(), false, this))
    prop = wall;
  if (!prop) return;
  if (auto* a = dynamic_cast<Addressable*>(prop)) a->facing = k.prop_facing;
  interact_begin(*prop);
}

void MainChara::on_end_step() {
  if (g().darkzone == 1 && cutscene == 0) follow_view();
  if (bg == 1) eng::rt().with<BackgrounderParent>([](BackgrounderParent& b) { b.on_user(0); });
}

void MainChara::follow_view() {
  eng::Runtime& rt = eng::rt();
  // A running shake owns the view until it ends.
  if (rt.exists<core::Shake>()) return;
  eng::View& v = rt.view;
  v.x = x - std::floor(v.w / 2 - initwd / 2);
  v.y = y - std::floor(v.h / 2 - initht / 2);
  // Lower bound first, so a room smaller than the view ends at room size - view size.
  if (v.x < 0) v.x = 0;
  if (v.x > rt.room_width - v.w) v.x = rt.room_width - v.w;
  if (v.y < 0) v.y = 0;
  if (v.y > rt.room_height - v.h) v.y = rt.room_height - v.h;
}

void MainChara::on_alarm(int n) {
  Global& gl = g();
  if (n == 1 && gl.interact == 1) gl.interact = 0;
  if (n == 2) {
    // Two frames into the room the heroes' own names come back.
    gl.lcharname = "塔恩";
    gl.charname = {" ", "塔恩", "温达", "奥贝林"};
  }
}

void MainChara::on_draw() {
  draw_self();
  if (eng::Instance* heart = eng::rt().find(battleheart)) {
    heart->x = x + 12;
    heart->y = y + 40;
  }
}

void MainChara::fields(eng::FieldSink& f) const {
  f("bwspeed", bwspeed);
  f("wspeed", wspeed);
  f("run", run);
  f("runtimer", runtimer);
  f("runmove", runmove);
  f("px", px);
  f("py", py);
  f("left", left);
  f("right", right);
  f("up", up);
  f("down", down);
  f("nopress", nopress);
  f("walkbuffer", walk.walkbuffer);
  f("walktimer", walk.walktimer);
  sprites.dump(f);
  f("cutscene", cutscene);
  f("onebuffer", onebuffer);
  f("twobuffer", twobuffer);
  f("initwd", initwd);
  f("initht", initht);
  f("bg", bg);
  f.handle("battleheart", battleheart);
}

}  // namespace core
