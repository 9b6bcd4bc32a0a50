#include "battle/combat/combat_fixtures.h"

#include "battle/combat/hero_damage.h"
#include "battle/families.h"
#include "core/fixtures.h"
#include "core/globals.h"
#include "engine/gfx.h"
#include "engine/runtime.h"

namespace battle {
namespace {

// A bullet that lands on its own at its `fire`-th step, as the soul's contact would make it.
class ProbeBullet : public BulletParent {
  ENG_CLASS(ProbeBullet, BulletParent)
 public:
  double fire = 5, steps = 0;
  void on_step() override {
    if (++steps == fire) damage_hero(*this);
  }
};

// Two colour fields, so the kept picture of the battle can be told from anything else.
class ProbeBackdrop : public eng::Instance {
  ENG_CLASS(ProbeBackdrop, eng::Instance)
 public:
  void on_draw() override {
    eng::draw_set_colour(0xFF0000);  // blue
    eng::draw_rectangle(0, 0, 319, 479, false);
    eng::draw_set_colour(0x00FF00);  // green
    eng::draw_rectangle(320, 0, 639, 479, false);
    eng::draw_set_colour(0xFFFFFF);
  }
};

struct Hero { double x, y, height; };
constexpr Hero kHeroes[] = {{80, 100, 74}, {90, 150, 82}, {100, 210, 86}};

// The last standing hero (Tarn, 10 of 90 HP) takes a bullet of 30 at the room's 5th step;
// the other two are down already. The soul was last at (200, 150).
void last_stand(bool yellow) {
  core::Global& gl = core::g();
  gl.char_ = {1, 2, 3};
  gl.hp[1] = 10;
  gl.hp[2] = -55;
  gl.hp[3] = -35;
  gl.charcantarget = {1, 0, 0};
  gl.charmove = {1, 0, 0};
  gl.battledf = {2, 2, 2};
  gl.inv = -1;
  gl.invc = 1;
  gl.heartx = 200;
  gl.hearty = 150;
  gl.yellowed = yellow ? 1 : 0;
  eng::Runtime& r = eng::rt();
  r.create<ProbeBackdrop>(0, 0)->depth = 1000;
  for (int s = 0; s < core::kParty; ++s) {
    HeroParent* a = r.create<HeroParent>(kHeroes[s].x, kHeroes[s].y);
    a->myself = s;
    a->char_ = s + 1;
    a->myheight = kHeroes[s].height;
    gl.charinstance[s] = a->id;
  }
  ProbeBullet* b = r.create<ProbeBullet>(0, 0);
  b->damage = 30;
  b->target = 0;
  b->active = 1;
}

}  // namespace

void combat_fixture_rooms() {
  for (bool yellow : {false, true}) {
    eng::RoomDef d;
    d.name = yellow ? "room_combat_last_stand_yellow" : "room_combat_last_stand";
    d.creation_code = [yellow] { last_stand(yellow); };
    core::add_fixture_room(std::move(d));
  }
}

}  // namespace battle
