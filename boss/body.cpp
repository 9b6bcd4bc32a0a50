/*
 * Animates and draws the boss's body, one step per Draw. on_draw first works out the float
 * offsets, then runs the one animation that condition names, then adds the ground shadow. The
 * animations hand over to each other by writing condition: a hit ends in idle, while a vanish or
 * the scythe leads to away, which waits on the shared turntimer and then reappears into idle. The
 * warps also fade the heroes out and in. Since the counters advance in Draw, a body that is not
 * drawn stands still in its animation.
 */
#include "boss/body.h"

#include <algorithm>
#include <cmath>

#include "battle/base/families.h"
#include "battle/battle_controller.h"
#include "battle/heroes/hero_parent.h"
#include "boss/body_sounds.h"
#include "core/globals.h"
#include "core/sound.h"
#include "engine/gfx.h"
#include "engine/runtime.h"
#include "engine/sprite.h"
#include "engine/system.h"

namespace boss {

namespace {

constexpr double kScale = 2;

// With `set` every hero gets `value` outright; otherwise `delta` is added to the alpha each one
// has.
void heroes_alpha(double delta, bool set, double value) {
  eng::rt().with<battle::HeroParent>(
      [&](battle::HeroParent& h) { h.image_alpha = set ? value : h.image_alpha + delta; });
}

bool battle_runs() { return eng::rt().exists<battle::BattleController>(); }

}  // namespace

void JokerBody::on_create() {
  // The look is chosen once here, so a mode changed later does not alter the pictures of a body
  // already made.
  pics_ = boss::body_pictures_for_mode();
  sad_ = boss::sad_dog_picture();
  s_sprite = pics_.teleport;
  // The class picture only sets the width that places the ground shadow.
  sprite_index = eng::sprite_find("spr_jokerbody");
  image_speed = 0;
}

int JokerBody::pose_picture() const {
  if (dancelv == kMainPose) return pics_.main;
  if (dancelv == kDance) return pics_.dance;
  if (dancelv == kTired) return pics_.tired;
  return -1;
}

// The same expression as in draw_idle, so the highlight shows the dance frame that is on screen;
// change both together.
double JokerBody::pose_frame() const { return dancelv == kDance ? floatsiner / 3 : 0; }

void JokerBody::on_draw() {
  floatsiner += floatsinerspeed;
  // The factor 2 * floatsinerspeed - 1 ties the width of the float to its speed: 3 px at speed 1,
  // 6 px at 1.5 and none at 0.5.
  fly_ = 3 * std::sin(floatsiner / 8) * (2 * floatsinerspeed - 1);
  flyx_ = dancelv >= 1 ? 3 * std::cos(floatsiner / 8) * (2 * floatsinerspeed - 1) : 0;
  if (dancelv == kTeleportStill) fly_ = flyx_ = 0;

  if (condition == kIdle) draw_idle();
  else if (condition == kHit) draw_hit();
  else if (condition == kVanish) draw_warp(-1);
  else if (condition == kReappear) draw_warp(+1);
  else if (condition == kAway) draw_away();
  else if (condition == kScythe) draw_scythe();

  draw_ground_shadow();
}

void JokerBody::draw_idle() {
  const double dx = x + 20 + flyx_, dy = y + 18 + fly_;
  if (dancelv == kMainPose) {
    // With fade at 1 the main pose pulses, clearing fully about every 41 draws at float speed 1.
    // The other poses ignore fade.
    double a = fade == 1 ? std::fabs(std::sin(floatsiner / 13)) : 1;
    eng::draw_sprite_ext(pics_.main, 0, dx, dy, kScale, kScale, 0, 0xFFFFFF, a);
  } else if (dancelv == kDance) {
    eng::draw_sprite_ext(pics_.dance, floatsiner / 3, dx, dy, kScale, kScale, 0, 0xFFFFFF, 1);
  } else if (dancelv == kTired) {
    eng::draw_sprite_ext(pics_.tired, 0, dx, dy, kScale, kScale, 0, 0xFFFFFF, 1);
  } else if (dancelv == kShadowDance) {
    draw_shadow_dance();
  } else if (dancelv == kTeleportStill) {
    eng::draw_sprite_ext(pics_.teleport, 1, dx, dy, kScale, kScale, 0, 0xFFFFFF, 1);
  } else if (dancelv == kSadDog) {
    eng::draw_sprite_ext(sad_, 0, dx, dy, kScale, kScale, 0, 0xFFFFFF, 1);
  }
}

// Seven copies of the dance fade in and out, each one radian of phase after its neighbour. Copy 0
// keeps its offset; the others drift while they move through the cycle.
void JokerBody::draw_shadow_dance() {
  dancesiner += 1;
  for (int i = 0; i < kShadows; ++i) {
    if (i >= 1) {
      shadowx[i] += std::sin(i + floatsiner / 5) * 8 * sfactor[i];
      shadowy[i] += std::cos(i + floatsiner / 5) * 4 * sfactor[i];
    }
    double a = std::sin(i + dancesiner / 9);
    // A copy is moved while it is hidden, so the jump is not seen. It comes back within 60 px of
    // the body on each axis, with a new drift of up to 12 px across and 6 px down a draw.
    if (a < 0 && i >= 1) {
      shadowx[i] = 60 - eng::random(120);
      shadowy[i] = 60 - eng::random(120);
      sfactor[i] = 1.5 - eng::random(3);
    }
    if (a > 0)
      eng::draw_sprite_ext(pics_.dance, dancesiner / 2 + i / 4.0, x + shadowx[i], y + shadowy[i], kScale, kScale, 0,
                           image_blend, a);
  }
}

// maxdist is both the reach of the head's swing and the time left, as it drops by 1 a draw: 30
// gives 30 draws. It is capped at 150, or 30 in dog mode. The swing slows as it shrinks, the phase
// step falling from 2 at 60 or more to 1.4 at 30.
void JokerBody::draw_hit() {
  maxdist = std::min(maxdist, core::g().dodiz_mode == 1 ? 30.0 : 150.0);
  siner += std::clamp(0.8 + maxdist / 50, 0.8, 2.0);
  const double sx = maxdist * std::sin(siner / 4);
  // The head rises towards both ends of the swing: with maxdist at 100 it reaches 100 px to the
  // side and 70 px up.
  const double sy = -0.7 * maxdist * std::fabs(std::sin(siner / 4));
  double swing = 0;
  if (sx > maxdist / 2 && maxdist > 15) swing = 1;
  if (sx < -maxdist / 2 && maxdist > 15) swing = 2;
  if (maxdist < 4) swing = 3;
  // With maxchain at 6 this draws 5 links, from the neck to four sixths of the way to the head.
  // The divisor is fixed at 6, so a larger maxchain lengthens the chain instead of packing it.
  // Body and head are drawn after it and cover its ends.
  for (int k = 0; k <= maxchain - 2; ++k)
    eng::draw_sprite_ext(pics_.chain, swing, x + 20 + sx * k / 6 - 2, y + 18 + 6 + (sy - 32) * k / 6 + fly_, kScale,
                         kScale, 0, image_blend, 1);
  eng::draw_sprite_ext(pics_.body, 0, x + 20 - 42, y + 18 + fly_ - 2, kScale, kScale, 0, image_blend, 1);
  eng::draw_sprite_ext(pics_.head, swing, x + 20 + sx - 2, y + 18 + sy + fly_ - 14, kScale, kScale, 0, image_blend, 1);
  maxdist -= 1;
  if (eng::approx_le(maxdist, 0)) {
    maxdist = 0;
    condition = kIdle;
  }
}

// sndcon holds the sound to one play per warp; draw_warp clears it when the warp ends.
void JokerBody::play_warp_once() {
  if (sndcon != 0) return;
  core::snd_play(boss::kWarpSound);
  sndcon = 1;
}

// Either way takes four draws: size moves between 2 and 0 by 0.5 while the heroes' alpha moves by
// 0.25. The closing set puts all heroes at exactly 0 or 1, whatever alpha they started from.
void JokerBody::draw_warp(double sign) {
  heroes_alpha(0.25 * sign, false, 0);
  play_warp_once();
  eng::draw_sprite_ext(pics_.main, 0, x + 20, y + 18 + fly_, size, kScale, 0, 0xFFFFFF, 1);
  size += 0.5 * sign;
  if (sign < 0 && eng::approx_le(size, 0)) {
    heroes_alpha(0, true, 0);
    size = 2;
    sndcon = 0;  // the reappearance plays the warp again
    condition = kAway;
  } else if (sign > 0 && eng::approx_ge(size, 2)) {
    heroes_alpha(0, true, 1);
    size = 2;
    sndcon = 0;
    condition = kIdle;
  }
}

// Draws nothing while it waits. size goes to 0 so the reappearance grows from nothing, and timer
// to 0 because draw_scythe sets itself up at timer 1.
void JokerBody::draw_away() {
  if (core::g().turntimer <= 10) {
    timer = 0;
    size = 0;
    condition = kReappear;
  }
}

void JokerBody::draw_scythe() {
  timer += 1;
  if (timer == 1) {
    spintimer = 0;
    s_xscale = s_yscale = 2;
    s_sprite = pics_.teleport;
    s_y = 0;
    s_vspeed = 0;
    s_alpha = 1;
    if (core::g().dodiz_mode != 1) core::snd_play(boss::kMetamorphosisSound);
  }
  // Three draws flatten the body to about 4.4 wide and 0.7 high, then eleven from timer 5 stretch
  // it to about 0.09 wide and 12.3 high, which hides the change of picture at 15.
  if (timer >= 1 && timer <= 3) {
    s_xscale *= 1.3;
    s_yscale *= 0.7;
  }
  if (timer >= 5 && timer <= 15) {
    s_xscale *= 0.7;
    s_yscale *= 1.3;
  }
  // The sine turns the width through zero and negative values, which reads as a spin. The height
  // shrinks back from the stretch and is held at 2 from timer 20.
  if (timer >= 15 && timer <= 30) {
    spintimer += 1;
    s_xscale = 2 * std::sin(spintimer / 3);
    s_sprite = pics_.scythe;
    s_yscale *= 0.7;
    s_xscale = std::min(s_xscale, 2.0);
    s_yscale = std::max(s_yscale, 2.0);
  }
  // Timer 30 runs this block as well as the one above, so the spin advances twice on that draw.
  // Over the eleven draws the scythe climbs 198 px, faster each time, and fades out.
  if (timer >= 30 && timer <= 40) {
    spintimer += 1;
    s_xscale = 2 * std::sin(spintimer / 3);
    s_vspeed -= 3;
    s_y += s_vspeed;
    s_alpha -= 0.1;
  }
  // At 10 or below draw_away would begin the reappearance at once, so the change waits for a
  // higher turntimer. Without a battle the body stays in this animation, faded out.
  if (timer >= 41 && battle_runs() && core::g().turntimer > 10) {
    timer = 0;
    condition = kAway;
  }
  eng::draw_sprite_ext(static_cast<int>(s_sprite), 0, x + 20, y + 18 + s_y, s_xscale, s_yscale, 0, image_blend,
                       s_alpha);
}

void JokerBody::draw_ground_shadow() {
  if (!(condition == kIdle || condition == kHit) || dancelv > 2) return;
  const eng::Sprite* own = eng::sprite_get(sprite_index);
  const double w = own ? own->width * image_xscale : 0;
  const uint32_t colour = eng::draw_get_colour();
  const double alpha = eng::draw_get_alpha();
  eng::draw_set_colour(0x000000);
  eng::draw_set_alpha(1);
  // The shadow follows the float: at fly_ = 3, the lowest point, it is 56 px wide and 8 high, and
  // at -3 it is 44 by 2.
  eng::draw_rectangle(x + w / 2 - 20 - fly_ + flyx_, y + 80 - fly_ / 2, x + w / 2 + 30 + fly_ + flyx_,
                      y + 85 + fly_ / 2, false);
  // The draw colour and alpha are put back as they were found, so later drawing is not affected.
  eng::draw_set_colour(colour);
  eng::draw_set_alpha(alpha);
}

// fly_ and flyx_ are left out, as every Draw works them out afresh.
void JokerBody::fields(eng::FieldSink& f) const {
  f("dancelv", dancelv);
  f("condition", condition);
  f("floatsiner", floatsiner);
  f("floatsinerspeed", floatsinerspeed);
  f("fade", fade);
  f("siner", siner);
  f("maxdist", maxdist);
  f("maxchain", maxchain);
  f("size", size);
  f("sndcon", sndcon);
  f("timer", timer);
  f("spintimer", spintimer);
  f("s_xscale", s_xscale);
  f("s_yscale", s_yscale);
  f("s_sprite", s_sprite);
  f("s_y", s_y);
  f("s_vspeed", s_vspeed);
  f("s_alpha", s_alpha);
  f("dancesiner", dancesiner);
  f("shadowx", shadowx);
  f("shadowy", shadowy);
  f("sfactor", sfactor);
  f("fsiner", fsiner);
  f("sparedsprite", sparedsprite);
  f("image_blend", static_cast<double>(image_blend));
}

}  // namespace boss
