// The throw: the second hero hurls the third at the monster; he tumbles off the bottom of the
// screen and runs back in from the left.
#include "boss/fun/fun_sounds.h"
#include "boss/fun/hero_cover.h"
#include "boss/fun/power_anims.h"
#include "core/effects/afterimage.h"
#include "core/effects/marker.h"
#include "core/effects/move_to_point.h"
#include "core/effects/shakeobj.h"
#include "core/globals.h"
#include "engine/sprite.h"

namespace boss {
namespace {

constexpr double kThrowHold = 5;

// Null when star is outside the list or the instance no longer exists, so callers test the result.
eng::Instance* monster_of(double star) {
  return eng::rt().find(core::at_or(core::g().monsterinstance, star, eng::noone));
}

}  // namespace

void OberinYeetAnim::on_create() {
  eng::Runtime& r = eng::rt();
  sprite_index = eng::sprite_find(PowerSprites::kThrown);
  image_xscale = image_yscale = 2;
  image_speed = 0;
  // Without Wenda there is no throwing double: marker stays noone and the flight starts from
  // wherever the animation was created.
  if (const auto* w = r.first<battle::HeroWenda>()) {
    depth = w->depth - 10;
    x = w->x + 20;
    y = w->y;
    core::Marker* m = core::dark_marker(*this, w->x, w->y, eng::sprite_find(PowerSprites::kThrowing));
    m->image_speed = 0.5;
    m->depth = w->depth;
    marker = m->id;
  }
  hide_hero<battle::HeroWenda>();
  hide_hero<battle::HeroOberin>();
  core::snd_play(kSndThrow);
  hit = 0;
  moving = 0;
}

// One step of the flight, the blow or the fall, chosen by hit. Reaching the anchor sets hit to 1
// and the blow follows in the same call; the fall waits for the next step.
void OberinYeetAnim::fly() {
  eng::Runtime& r = eng::rt();
  if (hit == 0) {
    if (x >= anchor_x()) {
      hit = 1;
    } else {
      core::Afterimage* a = core::afterimage_spawn(*this);
      a->image_alpha = 0.5;
      if (const eng::Instance* m = monster_of(star)) a->depth = m->depth - 10;
    }
  }
  if (hit == 1) {
    core::snd_play(snd_blow());
    core::snd_play(kSndCrash);
    core::snd_play(kSndThud);
    if (eng::Instance* m = monster_of(star)) core::shakeobj_spawn(*m);
    shake_screen(7);
    impact(true);
    slash("spr_attack_slap1", depth - 10);
    hit = 2;
    return;
  }
  if (hit == 2) {
    gravity = 1;
    gravity_direction = 270;
    // Set again on each step, so the drift left stays at 15 while gravity builds up the fall; the
    // picture turns to follow the path.
    set_hspeed(-15);
    image_angle = direction();
    if (y > r.room_height + 100) hit = 3;
  }
}

void OberinYeetAnim::on_step() {
  eng::Runtime& r = eng::rt();
  if (core::Marker* m = r.find_as<core::Marker>(marker)) {
    if (m->image_index >= kThrowHold) {
      m->image_index = kThrowHold;
      m->image_speed = 0;
    }
    copy_look<battle::HeroWenda>(*m);
  }
  // The ten-frame glide is ordered once, on the first step; a new order on each step would keep
  // restarting it.
  if (moving == 0) {
    core::move_to_point_over_time(*this, anchor_x(), anchor_y() + 5, 10);
    moving = 1;
  }
  if (hit <= 2) {
    fly();
    return;
  }
  const auto* oberin = r.first<battle::HeroOberin>();
  if (hit == 3) {
    // The thrown figure is hidden and stopped but kept alive, since it still has to watch the
    // runner. That runner starts off the left edge and takes 12 frames to Oberin's place.
    visible = false;
    gravity = 0;
    set_speed(0);
    const double oy = oberin ? oberin->y : y;
    core::Marker* run = core::dark_marker(*this, -40, oy, eng::sprite_find(PowerSprites::kComingBack));
    run->image_speed = 0.25;
    if (oberin) {
      run->depth = oberin->depth;
      core::move_to_point_over_time(*run, oberin->x, oberin->y, 12);
    }
    runner = run->id;
    show_hero<battle::HeroWenda>();
    // The throwing double goes as the real Wenda reappears, so the two do not stand there
    // together.
    r.destroy(marker);
    hit = 4;
    return;
  }
  eng::Instance* run = r.find(runner);
  if (hit == 4) {
    if (run) copy_look<battle::HeroOberin>(*run);
    // A missing runner or hero also ends the wait; otherwise Oberin could stay hidden for good.
    if (!run || !oberin || run->x >= oberin->x) hit = 5;
    return;
  }
  // Comes a step after the arrival: the hero is shown again and the runner and the animation are
  // removed.
  if (hit == 5) {
    show_hero<battle::HeroOberin>();
    if (run) r.destroy(run);
    r.destroy(this);
  }
}

void OberinYeetAnim::fields(eng::FieldSink& f) const {
  PowerAnim::fields(f);
  f("hit", hit);
  f("moving", moving);
  f.handle("marker", marker);
  f.handle("runner", runner);
}

}  // namespace boss
