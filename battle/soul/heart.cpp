/*
 * Each step moves the soul by the held directions, plays the sound of a hit left pending in
 * `dmgnoise`, counts `inv` down and publishes the soul's place in the view to the globals. Walls
 * are resolved before the screen limits, so the limits trim whatever motion the walls left. A
 * touch only hands control to the bullet; the damage code then sets `dmgnoise` and `inv`, which
 * later steps act on.
 */
#include "battle/soul/heart.h"

#include "battle/base/families.h"
#include "battle/soul/graze_box.h"
#include "battle/soul/soul_sounds.h"
#include "core/field/wall_move.h"
#include "core/flags.h"
#include "core/globals.h"
#include "core/input_slots.h"
#include "core/sound.h"
#include "engine/runtime.h"
#include "engine/sprite.h"
#include "engine/system.h"

namespace battle {

void Heart::on_create() {
  core::g().sp = kSpeed;
  wspeed = core::g().sp;
  sprite_index = eng::sprite_find("spr_soul");
  image_speed = 0;
  depth = kDepth;
  // The graze area follows the soul by itself and goes once it finds no Heart.
  eng::rt().create<GrazeBox>(x + GrazeBox::kOffset, y + GrazeBox::kOffset);
}

void Heart::move() {
  eng::Runtime& r = eng::rt();
  core::HeldDirs held{core::left_h() != 0, core::right_h() != 0, core::up_h() != 0, core::down_h() != 0};
  core::WallMove m{.x = x, .y = y};
  // Left is tested after right and up after down, so left and up win when opposite keys are held.
  if (held.right) m.px = wspeed;
  if (held.left) m.px = -wspeed;
  if (held.down) m.py = wspeed;
  if (held.up) m.py = -wspeed;
  core::resolve_walls(
      m, wspeed, held,
      [&](double tx, double ty) { return !r.place_meeting(*this, tx, ty, BattleSolid::static_class()); },
      core::SlideFloor::above_zero);
  x = m.x;
  y = m.y;

  // The screen limits: the view's right and lower edges, the room's left and top edges.
  const eng::Sprite* s = eng::sprite_get(sprite_index);
  double w = s ? s->width * image_xscale : 0, h = s ? s->height * image_yscale : 0;
  double px = m.px, py = m.py;
  // Trims the motion to end on the limit: with the view at 0, a soul 20 px wide at x 618 and
  // moving 4 gets 620 - 618 = 2.
  if (x + px > r.view.x + 640 - w) px = r.view.x + 640 - w - x;
  if (x + px < 0) px = -x;
  if (y + py < 0) py = -y;
  if (y + py > r.view.y + kLowerLimit - h + boundaryup) py = r.view.y + kLowerLimit - h + boundaryup - y;
  x += px;
  y += py;
}

void Heart::hurt_sound() {
  core::Global& gl = core::g();
  // Several hits since the last step share this one flag and so give one sound.
  dmgnoise = 0;
  double answer = gl.flag[core::flags::kPhoneAnswer];
  if (gl.idiot_baby_mode == 1 && (answer == 0 || answer == 2) && eng::irandom(5) == 5)
    core::snd_play(eng::choose({kSndTaunt[0], kSndTaunt[1], kSndTaunt[2]}));
  core::snd_stop(kSndHurt);
  core::snd_play(kSndHurt);
}

void Heart::on_step() {
  core::Global& gl = core::g();
  move();
  if (dmgnoise == 1) hurt_sound();
  // Hits and grazes need `inv` below 0, so at exactly 0 the soul is still protected though the
  // blink has stopped: from 40 it takes 41 steps to be open again.
  gl.inv -= 1;
  if (gl.inv > 0) {
    image_speed = kBlinkSpeed;
  } else {
    image_speed = 0;
    image_index = 0;
  }
  const eng::View& v = eng::rt().view;
  gl.heartx = x + 2 - v.x;
  gl.hearty = y + 2 - v.y;
}

void Heart::collision_targets(std::vector<const eng::ClassInfo*>& out) const {
  out.push_back(&BulletParent::static_class());
}

// A touched bullet decides for itself what the touch does (its user event 5).
void Heart::on_collision(eng::Instance& other) { other.on_user(5); }

void Heart::fields(eng::FieldSink& f) const {
  f("wspeed", wspeed);
  f("boundaryup", boundaryup);
  f("dmgnoise", dmgnoise);
}

}  // namespace battle
