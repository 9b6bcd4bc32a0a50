/*
 * Lets the soul shoot for as long as a battle::Heart exists. The spawner polls until a Heart
 * appears and then replaces itself with the control. The control follows the heart, counts down
 * between shots and makes the bullets, which destroy what they hit along with themselves. The
 * global `yellowed` is set when the control is created and cleared by the control itself once the
 * heart is gone.
 */
#include "boss/fun/yellow.h"

#include "battle/base/families.h"
#include "battle/end_battle.h"
#include "battle/soul/heart.h"
#include "boss/fun/fun_sounds.h"
#include "core/colours.h"
#include "core/globals.h"
#include "core/input_slots.h"
#include "core/sound.h"
#include "engine/runtime.h"
#include "engine/sprite.h"

namespace boss {
namespace {

using core::colours::kDarkGrey;
constexpr int kPuffs = 6;

// The bullets a shot leaves alone (looked up by name: they belong to the attack patterns).
bool spared(const eng::Instance& b) {
  // When no class has this name the lookup gives null and nothing is spared.
  const eng::ClassInfo* keep = eng::rt().find_class("RegularBulletPermanent");
  return keep && b.is(*keep);
}

}  // namespace

void YellowSpawner::on_step() {
  eng::Runtime& r = eng::rt();
  if (r.exists<battle::Heart>()) {
    r.create<YellowControl>(0, 0);
    r.destroy(this);
    return;
  }
  // Tested only while there is no heart: once the battle is ending, the spawner stops waiting for
  // one.
  if (r.exists<battle::EndBattle>()) r.destroy(this);
}

void YellowControl::on_create() {
  eng::Runtime& r = eng::rt();
  sprite_index = eng::sprite_find("spr_yellow_burst");
  // Without a heart the control is still created, and its next end step finds none and removes it.
  if (battle::Heart* h = r.first<battle::Heart>()) {
    h->sprite_index = eng::sprite_find("spr_dodgeheart_yellow");
    depth = h->depth - 5;
    x = h->x + 10;
    y = h->y + 10;
  }
  core::snd_play(kSndPowerUp);
  shoot_timer = 0;
  core::g().yellowed = 1;
}

void YellowControl::on_step() {
  if (image_xscale < 6) image_xscale = image_yscale = image_xscale + 0.125;
  if (image_alpha > 0) image_alpha -= 0.05;
  // A shot sets the timer to 3 and the next needs it below 0: 2, 1, 0, -1, so four steps lie
  // between shots. A new control starts at 0 and is ready after one step.
  if (shoot_timer > -5) shoot_timer -= 1;
}

void YellowControl::on_end_step() {
  eng::Runtime& r = eng::rt();
  const battle::Heart* h = r.first<battle::Heart>();
  // Losing the heart ends the mode: shots still in flight go with the control, so none outlives
  // it.
  if (!h) {
    core::g().yellowed = 0;
    r.destroy_all<YellowBullet>();
    r.destroy(this);
    return;
  }
  if (core::button1_p() && shoot_timer < 0) {
    YellowBullet* b = r.create<YellowBullet>(h->x + 10, h->y + 5);
    b->depth = h->depth + 1;
    b->set_vspeed(-kShotSpeed);
    core::snd_play(kSndYellowShot);
    shoot_timer = kShotGap;
  }
  x = h->x + 10;
  y = h->y + 10;
}

void YellowControl::fields(eng::FieldSink& f) const { f("shoot_timer", shoot_timer); }

void YellowBullet::on_create() { sprite_index = eng::sprite_find("spr_yellow_shot"); }

void YellowBullet::on_step() {
  eng::Runtime& r = eng::rt();
  if (y < -25 || r.place_meeting(*this, x, y, battle::BattleSolid::static_class())) r.destroy(this);
}

void YellowBullet::collision_targets(std::vector<const eng::ClassInfo*>& out) const {
  out.push_back(&battle::BulletParent::static_class());
}

void YellowBullet::on_collision(eng::Instance& other) {
  eng::Runtime& r = eng::rt();
  // An earlier collision in the same step may already have destroyed either side. Without this
  // test one shot could take out several bullets.
  if (!alive() || !other.alive()) return;
  if (!spared(other)) {
    core::snd_play(kSndYellowPop);
    if (const eng::ClassInfo* puff = r.find_class("WyndogPoof"))
      for (int i = 0; i < kPuffs; ++i)
        if (eng::Instance* p = r.create(*puff, other.x, other.y)) {
          p->image_xscale = p->image_yscale = 0.5;
          p->image_blend = kDarkGrey;
        }
    r.destroy(&other);
  }
  // The shot is used up even when the bullet it met is spared.
  r.destroy(this);
}

}  // namespace boss
