/*
 * Runs the boss's clone through its states: appear, pose, hold, leave. The tests in the step stand
 * in that order, so a clone that changes state goes on into the next one within the same step, and
 * the timings count on this. `sndcon` runs beside `con` and keeps each sound to one play. Only the
 * thrown bullets are made active; the clone itself stays inactive.
 */
#include "boss/attacks/joker_teleport.h"

#include "battle/soul/bullet_inherit.h"
#include "battle/soul/collide_bullet.h"
#include "battle/soul/heart.h"
#include "boss/attacks/attack_geometry.h"
#include "core/globals.h"
#include "core/sound.h"
#include "engine/mathx.h"
#include "engine/runtime.h"
#include "engine/sprite.h"
#include "engine/system.h"

namespace boss {

namespace {

struct ClonePictures {
  const char* left;  // facing left, for a clone right of the middle
  const char* right;
};

// Dog mode is tested first and wins when both modes are on.
ClonePictures pictures_for_mode() {
  const core::Global& gl = core::g();
  if (gl.dodiz_mode == 1) return {"spr_wyndog_teleport", "spr_wyndog_teleport_r"};
  if (gl.zorbo_mod == 1) return {"spr_gusk_teleport", "spr_gusk_teleport_r"};
  return {"spr_joker_teleport", "spr_joker_teleport_r"};
}

// One thrown bullet: a suit picture aimed at the soul and turned along its flight.
struct Throw {
  const char* sprite;
  double speed;
  double scale;
  int count;
  double first_turn, turn_step;
};

constexpr Throw kDiamond{"spr_diamondbullet", 8, 0.7, 1, 0, 0};
// Five spades at -36, -18, 0, 18 and 36 degrees, so the third flies straight at the aim point.
constexpr Throw kSpadeFan{"spr_spadebullet", 4.5, 0.4, 5, -36, 18};
// Seven diamonds from -36 to 42 degrees: none goes straight at the aim point, and the nearest is 3
// degrees off.
constexpr Throw kHardFan{"spr_diamondbullet", 5.5, 0.45, 7, -36, 13};

}  // namespace

void JokerTeleport::on_create() {
  damage = 100;
  target = 0;
  grazepoints = 4;
  timepoints = 2;
  active = 0;
  image_xscale = 0;
  image_yscale = 2;
  image_speed = 0;
  ClonePictures p = pictures_for_mode();
  sprite_index = eng::sprite_find(p.left);
  const eng::View& v = eng::rt().view;
  if (x < v.x + v.w / 2) {
    sprite_index = eng::sprite_find(p.right);
    // A clone on the left faces right but, in hard mode, dashes out to the left, the nearer side.
    side_go = 1;
  }
}

void JokerTeleport::on_step() {
  if (con == 0) {
    if (sndcon == 0) {
      // Stopping first makes clones that appear close together restart the sound instead of piling
      // it up.
      core::snd_stop(kTeleportSound);
      core::snd_play(kTeleportSound);
      sndcon = 1;
    }
    image_index = 0;
    // Five steps of 0.4 open the picture from nothing to full width. The sixth starts the pose and
    // already counts as its first frame, which puts the throw on step 13.
    if (!eng::approx_ge(image_xscale, 2)) {
      image_xscale += 0.4;
    } else {
      image_xscale = 2;
      con = 1;
      timer = 0;
    }
  }
  if (con == 1) pose();
  if (con == 2) {
    timer += 1;
    if (timer >= kHold) {
      con = 4;
      timer = 0;
    }
  }
  if (con == 4) leave();
}

void JokerTeleport::pose() {
  timer += 1;
  if (timer < kThrowAt) return;
  // Types of 3 and up leave `sndcon` at 1, so they also skip the teleport sound when they leave in
  // normal mode.
  if (type < 3 && sndcon == 1) {
    if (core::g().dodiz_mode == 1) {
      double voice = core::snd_play(kDogVoice);
      core::snd_pitch(voice, eng::random_range(0.9, 1.1));
    } else {
      core::snd_play(core::sound_index(kVoice));
    }
    sndcon = 2;
  }
  image_index = 1;
  con = 2;
  timer = 0;
  throw_at_soul();
}

void JokerTeleport::throw_at_soul() {
  const Throw* t = nullptr;
  if (type == 0) t = &kDiamond;
  else if (type == 1) t = boss::hard() ? &kHardFan : &kSpadeFan;
  if (!t) return;
  eng::Instance* heart = eng::rt().first<battle::Heart>();
  if (!heart) return;
  // This is the soul's position + 10, not the + 8 that `soul_centre` gives.
  const boss::Point aim_at{heart->x + 10, heart->y + 10};
  for (int i = 0; i < t->count; ++i) {
    auto* b = eng::rt().create<battle::CollideBullet>(x, y);
    b->sprite_index = eng::sprite_find(t->sprite);
    b->active = 1;
    battle::bullet_inherit_one(*this, *b);
    b->motion_set(eng::point_direction(x, y, aim_at.x, aim_at.y) + t->first_turn + t->turn_step * i, t->speed);
    b->image_angle = b->direction();
    b->image_xscale = b->image_yscale = t->scale;
  }
}

void JokerTeleport::leave() {
  eng::Runtime& r = eng::rt();
  if (!boss::hard()) {
    if (sndcon == 2) {
      core::snd_stop(kTeleportSound);
      core::snd_play(kTeleportSound);
      sndcon = 3;
    }
    // The width closes over five steps while the height stretches from 2 to 3, and the sixth step
    // removes the clone.
    if (!eng::approx_le(image_xscale, 0)) {
      image_xscale -= 0.4;
      image_yscale += 0.2;
    } else {
      image_xscale = 0;
      r.destroy(this);
    }
    return;
  }
  boss::trail(*this, 0.5);
  // The dash gains 2.5 px a step: 2.5, then 5, then 7.5.
  hsp += side_go == 0 ? 2.5 : -2.5;
  x += hsp;
  const eng::Sprite* s = eng::sprite_get(sprite_index);
  // The clone goes once it is a full picture width outside the room; an unknown picture counts as
  // width 0.
  const double w = s ? s->width : 0;
  if (x > r.room_width + w || x < -w) r.destroy(this);
}

void JokerTeleport::fields(eng::FieldSink& f) const {
  BulletParent::fields(f);
  f("type", type);
  f("con", con);
  f("timer", timer);
  f("sndcon", sndcon);
  f("side_go", side_go);
  f("hsp", hsp);
}

}  // namespace boss
