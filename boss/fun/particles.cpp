/*
 * Runs the TNT block from its toss to its burst and moves the particles around it. The block steps
 * through con, partly by its own tests and partly by alarm 0, and sheds fuse sparks at random
 * intervals on the way. Its burst scatters blasts and two kinds of smoke, then sets con to 9 in
 * TntAnim, which deals the damage; the block itself hurts nobody. Smoke is created first and
 * launched after, as its direction depends on where it stands.
 */
#include "boss/fun/particles.h"

#include <array>
#include <cmath>

#include "boss/fun/fun_sounds.h"
#include "boss/fun/power_anims.h"
#include "core/globals.h"
#include "core/sound.h"
#include "engine/mathx.h"
#include "engine/runtime.h"
#include "engine/sprite.h"
#include "engine/system.h"

namespace boss {
namespace {

// Copies the low eight bits into all three colour channels, so 125 gives 0x7D7D7D.
uint32_t grey(int64_t level) {
  const uint32_t v = static_cast<uint32_t>(level) & 0xFF;
  return v | (v << 8) | (v << 16);
}

// The block's swell, scale by frame 1 to 14; frame 15 keeps the last.
constexpr std::array<double, 15> kSwell = {1,   1.002, 1.004, 1.008, 1.02, 1.04, 1.06, 1.08,
                                           1.1, 1.125, 1.15,  1.175, 1.2,  1.25, 1.3};
// Upward, as y grows down the screen; the fuse sparks start at this speed and the smoke settles to
// it.
constexpr double kRise = -2;

}  // namespace

void Sparkles::on_create() {
  sprite_index = eng::sprite_find("spr_power_sparkle");
  image_speed = 0.25;
  set_hspeed(eng::random_range(-4, -2));
  set_vspeed(eng::random_range(-0.1, 0.1));
}

void Sparkles::on_step() {
  // From full opacity this takes twenty steps; approx_le absorbs the rounding that repeated
  // subtraction leaves.
  image_alpha -= 0.05;
  if (eng::approx_le(image_alpha, 0)) eng::rt().destroy(this);
}

// One pass through the frames is the whole life of a spark, blast or smoke puff, so a lower
// image_speed makes it last longer.
void TntParticle::on_animation_end() { eng::rt().destroy(this); }

void TntFuse::on_create() {
  sprite_index = eng::sprite_find("spr_tnt_spark");
  image_blend = 4210752;
  image_speed = eng::random_range(0.1, 0.5);
  set_vspeed(kRise);
  x += eng::random_range(-5, 5);
}

void TntExplosion::on_create() {
  sprite_index = eng::sprite_find("spr_tnt_blast");
  image_blend = grey(eng::irandom_range(125, 255));
  image_speed = eng::random_range(1, 2);
  image_xscale = image_yscale = 3;
}

void TntSmoke::on_create() {
  sprite_index = eng::sprite_find("spr_tnt_smoke");
  image_blend = grey(eng::irandom_range(165, 255));
  image_speed = eng::random_range(0.05, 0.3);
  image_xscale = image_yscale = 3;
  step_k = 0.3;
}

void TntSmoke2::on_create() {
  sprite_index = eng::sprite_find("spr_tnt_smoke");
  image_blend = grey(eng::irandom_range(0, 125));
  image_speed = eng::random_range(0.1, 0.4);
  image_xscale = image_yscale = 2;
  step_k = 0.1;
}

// Both speeds are drawn from 0 to 10 and signed away from the block. A puff level with it goes
// left, or down.
void TntSmoke::launch(double bx, double by) {
  const double h = eng::random(10), v = eng::random(10);
  set_hspeed(x > bx ? h : -h);
  set_vspeed(y < by ? -v : v);
}

// Sideways speed shrinks by k and then swings about zero: with k 0.3, 0.2 becomes -0.1 and then
// 0.2 again. Vertical speed is snapped to the rise once it lies between -2 and 0: -2.1 becomes
// -1.8, then -2, and a fall of 0.2 turns straight into -2.
void settle_smoke(double& h, double& v, double k) {
  if (h < 0) h += k;
  else if (h > 0) h -= k;
  if (v < kRise) {
    v += k;
  } else if (v > kRise && v < 0) {
    v = kRise;
  } else if (v > 0) {
    v -= k;
    if (v < 0) v = kRise;
  }
}

void TntSmoke::on_step() {
  double h = hspeed(), v = vspeed();
  settle_smoke(h, v, step_k);
  set_hspeed(h);
  set_vspeed(v);
}

void Tnt::on_create() {
  sprite_index = eng::sprite_find("spr_tnt_block");
  image_speed = 0;
  active = 1;
  con = 0;
  grow_frame = 0;
  fuse_timer = 0;
  fuse_max = static_cast<double>(eng::irandom_range(3, 8));
}

void Tnt::on_alarm(int n) {
  // The one way from the lit fuse to the swell, and from the hidden block to its burst.
  if (n == 0) con += 1;
}

void Tnt::on_step() {
  eng::Runtime& r = eng::rt();
  if (active == 1) {
    if (fuse_timer < fuse_max) {
      fuse_timer += 1;
    } else {
      r.create<TntFuse>(x, y - 25);
      fuse_max = static_cast<double>(eng::irandom_range(3, 8));
      fuse_timer = 0;
    }
    if (con == 0) {
      image_speed = 0.134;
      set_vspeed(-3);
      set_hspeed(1.3);
      con = 1;
      core::snd_play(kSndFuse);
    } else if (con == 1) {
      // The landing test looks one move ahead. Gaining 0.5 a step, the speed goes from -3 to 3 in
      // twelve steps, and the block stops before the move that would bring it back to ystart.
      set_vspeed(vspeed() + 0.5);
      set_hspeed(hspeed() > 0 ? hspeed() - 0.05 : 0);
      if (y + vspeed() >= ystart) {
        set_vspeed(0);
        con = 2;
        alarm[0] = kFuseFrames;
      }
    } else if (con == 2) {
      set_hspeed(hspeed() > 0.05 ? hspeed() - 0.05 : 0);
    } else if (con == 3) {
      if (grow_frame < kSwellFrames) grow_frame += 1;
      else con = 4;
      image_xscale = image_yscale = core::at_or(kSwell, std::min(grow_frame, kSwellFrames - 1), 1.0);
    } else if (con == 4) {
      // Gone from sight; the burst comes on the next frame.
      visible = false;
      active = 2;
      // con starts over under active 2, where the hop's branches no longer apply; the one-frame
      // alarm raises it to 2 and the next check bursts the block.
      set_speed(0);
      con = 1;
      alarm[0] = 1;
    }
  } else if (active == 2 && con == 2) {
    burst();
  }
}

void Tnt::burst() {
  eng::Runtime& r = eng::rt();
  // Each axis has its own radius and angle, so the points crowd near the block and reach at most
  // limit along either axis.
  auto around = [&](double limit, double& px, double& py) {
    const double r1 = static_cast<double>(eng::irandom(static_cast<int64_t>(limit)));
    const double r2 = static_cast<double>(eng::irandom(static_cast<int64_t>(limit)));
    const double a1 = eng::random(360), a2 = eng::random(360);
    px = x + r1 * std::cos(eng::degtorad(a1));
    py = y - r2 * std::sin(eng::degtorad(a2));
  };
  double px = 0, py = 0;
  for (int i = 0; i < 35; ++i) {
    around(125, px, py);
    r.create<TntExplosion>(px, py);
  }
  for (int i = 0; i < 110; ++i) {
    around(140, px, py);
    r.create<TntSmoke>(px, py)->launch(x, y);
  }
  for (int i = 0; i < 50; ++i) {
    around(160, px, py);
    r.create<TntSmoke2>(px, py)->launch(x, y);
  }
  r.with<TntAnim>([](TntAnim& a) { a.con = 9; });
  core::snd_play(kSndBoom);
  r.destroy(this);
}

void Tnt::fields(eng::FieldSink& f) const {
  f("active", active);
  f("con", con);
  f("grow_frame", grow_frame);
  f("fuse_timer", fuse_timer);
  f("fuse_max", fuse_max);
}

}  // namespace boss
