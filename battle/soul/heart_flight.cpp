/*
 * A flight works out its path once, on creation, from its own position to a destination, then
 * coasts until alarm 0 fires after `flytime` frames. The flight in starts with a burst and ends by
 * creating the real Heart; the flight back starts from the soul's last place and ends with the
 * burst. Both take the leader's end of the path from heart_home, so they leave from and return to
 * the same spot.
 */
#include "battle/soul/heart_flight.h"

#include "battle/heroes/hero_parent.h"

#include "battle/soul/heart.h"
#include "engine/gfx.h"
#include "engine/mathx.h"
#include "engine/runtime.h"
#include "engine/sprite.h"

namespace battle {
namespace {
constexpr double kHomeX = 10, kHomeY = 40;
constexpr double kEntryX = 310, kEntryY = 160;  // in the view: the soul's centre on the box's

// Straight toward (tx, ty), arriving in `frames` steps of motion.
void fly(eng::Instance& i, double tx, double ty, double frames) {
  // The speed is distance over frames: 80 px in 8 frames gives 10 px a frame.
  i.move_towards_point(tx, ty, eng::point_distance(i.x, i.y, tx, ty) / frames);
}
// Stops the motion and sets the exact target, so no rounding from the flight is passed on to what
// is created there.
void land(eng::Instance& i, double tx, double ty) {
  i.set_speed(0);
  i.x = tx;
  i.y = ty;
}
}  // namespace

HeartHome heart_home() {
  eng::Runtime& r = eng::rt();
  const eng::Instance* t = r.first<HeroTarn>();
  // Without one (nothing in the game removes it mid-battle) the view's corner stands in.
  double x = t ? t->x : r.view.x, y = t ? t->y : r.view.y;
  return {x + kHomeX, y + kHomeY};
}

// The start must be given to create, because on_create already aims the flight and places the
// burst from x and y.
MoveHeart* moveheart_spawn() {
  HeartHome h = heart_home();
  return eng::rt().create<MoveHeart>(h.x, h.y);
}

void MoveHeart::on_create() {
  eng::Runtime& r = eng::rt();
  sprite_index = eng::sprite_find("spr_soul");
  image_speed = 0;
  image_alpha = 0;
  depth = Heart::kDepth;
  if (eng::Instance* m = r.first<HeartMarker>()) {
    distx = m->x;
    disty = m->y;
  } else {
    distx = r.view.x + kEntryX;
    disty = r.view.y + kEntryY;
  }
  r.create<HeartBurst>(x, y);
  fly(*this, distx, disty, flytime);
  alarm[0] = flytime;
}

// Opaque on the third step: 3 * 0.334 = 1.002.
void MoveHeart::on_step() { image_alpha += kFadeIn; }

void MoveHeart::on_alarm(int n) {
  if (n != 0) return;
  land(*this, distx, disty);
  // The player has control from here on; Heart's own creation adds the graze area.
  eng::rt().create<Heart>(x, y);
  eng::rt().destroy(this);
}

void MoveHeart::fields(eng::FieldSink& f) const {
  f("flytime", flytime);
  f("distx", distx);
  f("disty", disty);
}

// Create it where the soul stood: the direction and speed come from x and y at this moment.
void ReturnHeart::on_create() {
  sprite_index = eng::sprite_find("spr_soul");
  image_speed = 0;
  depth = Heart::kDepth;
  HeartHome h = heart_home();
  distx = h.x;
  disty = h.y;
  fly(*this, distx, disty, flytime);
  alarm[0] = flytime;
}

void ReturnHeart::on_alarm(int n) {
  if (n != 0) return;
  land(*this, distx, disty);
  eng::rt().create<HeartBurst>(x, y);
  eng::rt().destroy(this);
}

void ReturnHeart::fields(eng::FieldSink& f) const {
  f("flytime", flytime);
  f("distx", distx);
  f("disty", disty);
}

void HeartBurst::on_create() { depth = Heart::kDepth - 5; }

void HeartBurst::on_draw() {
  burst += 1;
  const int wide = eng::sprite_find("spr_heartoutline2"), thin = eng::sprite_find("spr_heartoutline");
  const double cx = x + kOffset, cy = y + kOffset;
  // Each outline widens twice as fast as it grows tall. At the first draw `burst` is 1, so this
  // one has scale 1.25 by 0.75 and opacity about 0.63; the last of the three fades out after the
  // seventh draw.
  eng::draw_sprite_ext(wide, 0, cx, cy, 0.25 + burst, 0.25 + burst / 2, 0, 0xFFFFFF, 0.8 - burst / 6);
  eng::draw_sprite_ext(thin, 0, cx, cy, 0.25 + burst / 1.5, 0.25 + burst / 3, 0, 0xFFFFFF, 1 - burst / 6);
  eng::draw_sprite_ext(thin, 0, cx, cy, 0.2 + burst / 2.5, 0.2 + burst / 5, 0, 0xFFFFFF, 1.2 - burst / 6);
  if (burst > kLast) eng::rt().destroy(this);
}

void HeartBurst::fields(eng::FieldSink& f) const { f("burst", burst); }

}  // namespace battle
