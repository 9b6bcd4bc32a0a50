/*
 * Drives one projectile through two shapes: a spinning blade that falls under gravity, then a
 * column of light at the same x. on_step moves `explode` from 0 to 2 and switches `active`, which
 * on_user tests before it lets a hit through. While falling, the rem fields follow the instance;
 * from the burst on they hold the blade's last place for on_draw, as the instance's own position
 * and sprite now belong to the column.
 */
#include "boss/scythes/laser_scythe.h"

#include <algorithm>
#include <cmath>

#include "battle/combat/hero_damage.h"
#include "battle/soul/soul_sounds.h"
#include "boss/attacks/d_bullet_controller.h"
#include "boss/scythes/scythe_pictures.h"
#include "boss/scythes/scythe_sounds.h"
#include "core/effects/afterimage.h"
#include "core/effects/shake.h"
#include "core/flags.h"
#include "core/globals.h"
#include "core/sound.h"
#include "engine/gfx.h"
#include "engine/runtime.h"
#include "engine/system.h"

namespace boss {

namespace {

// The column's glow, outside in: width by the column's, colour (blue high), opacity.
struct Glow {
  double width;
  uint32_t colour;
  double alpha;
};
// Drawn in this order, so the narrower, stronger layer lies over the wide one. At a column scale
// of 32 the outer layer has 32 * 2.6 = 83.2; the hit shape stays at 32.
constexpr Glow kGlow[] = {{2.6, 0xE87AC2, 0.3}, {1.5, 0xF8C8EC, 0.6}};

}  // namespace

// Clamping each hero separately keeps a downed one from cancelling the others: 40 and -20 give 40,
// not 20. Hero number 0 marks an empty slot.
double party_hp_total() {
  const core::Global& gl = core::g();
  double total = 0;
  for (double hero : gl.char_)
    if (hero != 0) total += std::max(0.0, core::at_or(gl.hp, hero, 0.0));
  return std::ceil(total);
}

void LaserScythe::on_create() {
  const boss::ScythePictures pics = boss::scythe_pictures();
  damage = 124;
  target = 0;
  grazepoints = 15;
  timepoints = 0;
  grazed = 0;
  active = 1;
  blade_ = pics.blade;
  sprite_index = pics.blade;
  mask_index = pics.blade_mask;
  image_speed = 0;
  image_xscale = image_yscale = scale;
  set_vspeed(5);
  gravity = 1;
  gravity_direction = 270;
  image_angle = eng::random(360);
  remx = x;
  remy = y;
  remrot = image_angle;
}

// The burst starts widening in the same step, from the blade's scale. From 2 the width goes 10,
// 18, 26, 34, drops to 30 in that same step, then 26, 22, 18, 14, 10, 6, 2, and at -2 the instance
// is destroyed. The column hurts from the first 18 to the last.
void LaserScythe::on_step() {
  eng::Runtime& r = eng::rt();
  const core::Global& gl = core::g();
  if (explode == 0) {
    remx = x;
    remy = y;
    image_angle += rotspeed;
    remrot = image_angle;
    if (gl.hard_mode == 1) core::afterimage_spawn(*this)->image_alpha = 0.4;
    if (y >= r.room_def(r.room()).height - kBurstAbove) burst();
  }
  if (explode == 1) {
    active = 0;
    image_xscale += kWiden;
    if (image_xscale >= kHarmfulWidth) active = 1;
    if (image_xscale >= kWidest) explode = 2;
  }
  if (explode == 2) {
    image_xscale -= kNarrow;
    if (image_xscale <= kHarmfulWidth) {
      image_alpha -= 0.25;
      active = 0;
    }
    if (image_xscale <= 0) {
      r.destroy(this);
      return;
    }
  }
  // Setting 2 makes the credit count once per graze. burst() puts grazed back to 0, so the blade
  // and its column can each earn it.
  if (grazed == 1) {
    r.with<DBulletController>([](DBulletController& g) { g.made += kGrazeCredit; });
    grazed = 2;
  }
}

// The scythe stays drawn where it burst; the instance itself becomes the column from the top.
void LaserScythe::burst() {
  const core::Global& gl = core::g();
  if (gl.dodiz_mode == 1) {
    // The clip is chosen at random and not remembered, so all four are stopped before a new one
    // plays.
    for (double s : boss::kSndDogBurst) core::snd_stop(s);
    const double* b = boss::kSndDogBurst;
    core::snd_play(eng::choose({b[0], b[1], b[2], b[3]}));
  } else {
    core::snd_stop(boss::kSndScytheBurst);
    core::snd_play(boss::kSndScytheBurst);
  }
  // The blade's place must be saved before the angle and y are reset below, or it would be drawn
  // upright at the top.
  remx = x;
  remy = y;
  remrot = image_angle;
  image_angle = 0;
  set_speed(0);
  gravity = 0;
  const boss::ScythePictures pics = boss::scythe_pictures();
  sprite_index = mask_index = pics.column;
  grazed = 0;
  y = 0;
  depth += 1;
  explode = 1;
}

void LaserScythe::on_user(int n) {
  // An `inv` of exactly 0 still blocks the hit.
  if (n == 5 && active == 1 && core::g().inv < 0) hit();
}

void LaserScythe::hit() {
  eng::Runtime& r = eng::rt();
  core::Global& gl = core::g();
  // One shake at a time: a second would take the first one's offset for the view's rest.
  if (!r.exists<core::Shake>()) r.create<core::Shake>(0, 0);
  const double answer = gl.flag[core::flags::kPhoneAnswer];
  // irandom includes its upper bound, so this is one hit in six.
  if (gl.idiot_baby_mode == 1 && (answer == 0 || answer == 2) && eng::irandom(5) == 5) {
    const double* t = battle::kSndTaunt;
    core::snd_play(eng::choose({t[0], t[1], t[2]}));
  }
  core::snd_stop(battle::kSndHurt);
  core::snd_play(battle::kSndHurt);
  // Rounding up means the cut cannot knock anyone down: 50 HP becomes 35, and 1 HP stays 1. This
  // branch sets `inv` itself, so the column does not cut again on its next step.
  if (party_hp_total() >= kHealthyParty) {
    for (double hero : gl.char_)
      if (double* hp = core::slot(gl.hp, hero); hp && hero != 0 && *hp > 0) *hp = std::ceil(*hp * kCut);
    gl.inv = gl.invc * 40;
  } else {
    battle::damage_all(*this);
  }
}

void LaserScythe::on_draw() {
  // The blade stays fully opaque while the column widens and vanishes when it starts to narrow.
  if (explode < 2) eng::draw_sprite_ext(blade_, 0, remx, remy, scale, scale, remrot, 0xFFFFFF, 1);
  if (explode >= 1) {
    for (const Glow& g : kGlow)
      eng::draw_sprite_ext(sprite_index, 0, x, y, image_xscale * g.width, image_yscale, 0, g.colour,
                           image_alpha * g.alpha);
    draw_self();
  }
}

void LaserScythe::fields(eng::FieldSink& f) const {
  Super::fields(f);
  boss::picture_fields(*this, f);
  f("explode", explode);
  f("rotspeed", rotspeed);
  f("scale", scale);
  f("remx", remx);
  f("remy", remy);
  f("remrot", remrot);
}

}  // namespace boss
