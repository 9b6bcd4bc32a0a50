/*
 * Flies a bomb in, bursts it by suit and draws the flash. on_step moves con from 0 to 3, and
 * on_draw takes over once the burst has happened, counting explodedraw up until on_step removes
 * the bomb at 40. The ids of the shrapnel are kept so that hard mode can trail the bullets for as
 * long as the spent bomb remains.
 */
#include "boss/attacks/suit_bomb.h"

#include "battle/soul/bullet_inherit.h"
#include "boss/attacks/attack_geometry.h"
#include "boss/attacks/attack_sounds.h"
#include "boss/attacks/heart_bomb_blast.h"
#include "boss/attacks/regular_bullet.h"
#include "engine/gfx.h"
#include "engine/mathx.h"
#include "engine/runtime.h"
#include "engine/sprite.h"
#include "engine/system.h"

namespace boss {

namespace {

constexpr const char* kPictures[] = {"spr_bomb_spade", "spr_bomb_diamond", "spr_bomb_heart", "spr_bomb_club"};

}  // namespace

void SuitBomb::on_create() {
  active = 0;
  visible = false;
  // Hard mode leaves the heart out of the roll.
  type = boss::hard() ? eng::choose({kSpade, kDiamond, kClub}) : eng::choose({kSpade, kDiamond, kHeart, kClub});
  y = -80;
  image_xscale = image_yscale = 2;
  image_speed = 0;
  motion_set(270, kFlight);
  maxtimer = 20 + eng::random(16);
  if (boss::hard()) enter_hard();
}

// In hard mode the bomb picks its own side of entry and its own place on it.
void SuitBomb::enter_hard() {
  // The bomb starts 80 px outside the room and flies inward. From the top or bottom it keeps 180
  // to 280 px left or right of the box's x; from the sides it flies 40 px from the room's top or
  // bottom edge.
  eng::Runtime& r = eng::rt();
  side = static_cast<double>(eng::irandom(3));
  const double base = boss::box_x_or_middle();
  const bool left = eng::choose({0, 1}) == 0;
  const double x0 = left ? base - 180 - eng::random(100) : base + 180 + eng::random(100);
  if (side == 0) {
    x = x0;
    y = -80;
    motion_set(270, kFlight);
  } else if (side == 1) {
    x = x0;
    y = r.room_height + 80;
    motion_set(90, kFlight);
  } else {
    x = side == 2 ? -80 : r.room_width + 80;
    y = eng::choose({40.0, r.room_height - 40.0});
    motion_set(side == 2 ? 0 : 180, kFlight);
  }
}

void SuitBomb::on_step() {
  if (explodedraw >= 40) {
    eng::rt().destroy(this);
    return;
  }
  if (con == 0) {
    // The picture is looked up on the first step, not at creation, so a type written in between
    // still counts. A value outside 0 to 3 falls back to the spade picture, which keeps the index
    // inside the table.
    int suit = static_cast<int>(type);
    sprite_index = eng::sprite_find(kPictures[suit >= 0 && suit <= 3 ? suit : 0]);
    visible = true;
    con = 1;
  }
  // The stages are separate ifs, so one step can pass through several: the first step already
  // counts as timer 1, and the step that reaches maxtimer also bursts. A maxtimer of 20.5 bursts
  // at timer 21.
  if (con == 1) {
    timer += 1;
    if (timer >= kBlinkFrom) {
      boss::bomb_noise(false);
      image_speed = 0.75;
    }
    if (timer >= maxtimer) {
      con = 2;
      timer = 0;
      set_speed(0);
    }
  }
  if (con == 2) burst();
  if (con == 3 && boss::hard()) {
    for (eng::Id each : shrapnel_)
      if (eng::Instance* b = eng::rt().find(each)) boss::trail(*b, 0.3);
  }
}

void SuitBomb::burst() {
  boss::bomb_noise(true);
  eng::Runtime& r = eng::rt();
  auto keep = [&](RegularBullet* b) { shrapnel_.push_back(b->id); };
  if (type == kSpade) {
    const double first = eng::random(360);
    for (int i = 0; i < 12; ++i) keep(boss::shoot(*this, x, y, "spr_spadebullet", first + 30 * i, 8));
  } else if (type == kDiamond) {
    // The three diamonds share one line to the soul at speeds 11, 10 and 9, so the gap between
    // neighbours grows by 1 px a frame.
    for (int i = 0; i < 3; ++i) {
      RegularBullet* b = boss::shoot(*this, x, y, "spr_diamondbullet", 0, 11 - i);
      if (auto soul = boss::soul_centre()) boss::aim(*b, *soul, 11 - i);
      keep(b);
    }
  } else if (type == kHeart) {
    // The blast is not added to the shrapnel, so it gets no trail from here.
    auto* blast = r.create<HeartBombBlast>(x, y);
    battle::bullet_inherit_one(*this, *blast);
  } else if (type == kClub) {
    auto soul = boss::soul_centre();
    // With no soul to aim at, the middle club heads straight down.
    const double a = soul ? eng::point_direction(x, y, soul->x, soul->y) : 270;
    for (double turn : {-20.0, 0.0, 20.0})
      keep(boss::shoot(*this, x, y, "spr_clubsbullet", a + turn, boss::hard() ? 10 : 8));
  }
  con = 3;
}

void SuitBomb::on_draw() {
  if (con < 2) {
    draw_self();
    return;
  }
  // The bomb's remaining life is counted in draws, so it is this line that lets on_step remove it.
  explodedraw += 1;
  const eng::Sprite* s = eng::sprite_get(sprite_index);
  const double half = s ? s->width * image_xscale / 2 : 16;
  eng::draw_set_colour(0xFFFFFF);
  // The flash is solid up to explodedraw 5, half clear at 10 and gone at 15, though the bomb
  // itself stays until 40.
  eng::draw_set_alpha(eng::clamp(1.5 - explodedraw / 10, 0, 1));
  eng::draw_circle(x, y, half + 2 * explodedraw, false);
  eng::draw_set_alpha(1);
}

void SuitBomb::fields(eng::FieldSink& f) const {
  BulletParent::fields(f);
  f("type", type);
  f("con", con);
  f("timer", timer);
  f("maxtimer", maxtimer);
  f("explodedraw", explodedraw);
  f("side", side);
}

}  // namespace boss
