/*
 * Holds what the rows of the attack table call: each spawn function makes one helping of bullets,
 * placed from the box or the soul, and passes on the generator's bullet values. The generator
 * decides when to call them, except for the side spades, which pace themselves. What must last
 * between calls sits on the generator: `side` for alternating, `made` and `special` for attacks
 * made once. A missing box or soul usually means that the call makes nothing.
 */
#include "boss/attacks/patterns.h"

#include "battle/soul/bullet_inherit.h"
#include "battle/soul/heart.h"
#include "boss/attacks/attack_geometry.h"
#include "boss/attacks/attack_sounds.h"
#include "boss/attacks/carousel_bullet.h"
#include "boss/attacks/clubs_bullet_dark.h"
#include "boss/attacks/d_bullet_controller.h"
#include "boss/attacks/d_bullet_vert.h"
#include "boss/attacks/joker_teleport.h"
#include "boss/attacks/regular_bullet.h"
#include "boss/attacks/spade_ring.h"
#include "boss/attacks/suit_bomb.h"
#include "core/sound.h"
#include "engine/mathx.h"
#include "engine/runtime.h"
#include "engine/sprite.h"
#include "engine/system.h"

namespace boss {

using Gen = DBulletController;

// ---- suit bombs (46 to 50) ----

namespace {

// A bomb 180 to 280 px left or right of the box, falling in from above the view.
SuitBomb* bomb(Gen& g, bool placed_by_itself) {
  // With the flag set the bomb is created at x 0 and no side is drawn.
  double x = 0;
  if (!placed_by_itself) {
    const double base = box_x_or_middle();
    x = eng::choose({0, 1}) == 0 ? base - 180 - eng::random(100) : base + 180 + eng::random(100);
  }
  SuitBomb* b = eng::rt().create<SuitBomb>(x, -20);
  battle::bullet_inherit_one(g, *b);
  return b;
}

}  // namespace

void mixed_bombs(Gen& g) {
  SuitBomb* b = bomb(g, false);
  // A heart of the bomb's own pick is drawn once more: a heart comes 1 time in 16.
  if (b->type == SuitBomb::kHeart) {
    // In hard mode the second draw has no heart in it, so hearts never fall there.
    b->type = hard() ? eng::choose({SuitBomb::kSpade, SuitBomb::kDiamond, SuitBomb::kClub})
                     : eng::choose({SuitBomb::kSpade, SuitBomb::kDiamond, SuitBomb::kHeart, SuitBomb::kClub});
  }
}
void diamond_bombs(Gen& g) { bomb(g, false)->type = SuitBomb::kDiamond; }
void spade_bombs(Gen& g) { bomb(g, false)->type = SuitBomb::kSpade; }
void heart_bombs(Gen& g) { bomb(g, false)->type = SuitBomb::kHeart; }
void club_bombs(Gen& g) { bomb(g, hard())->type = SuitBomb::kClub; }

// ---- carousel (61, 62) ----

namespace {

struct Horse {
  double siner, vsin, sinspeed, altmode, look, backwards;
};

void horse(Gen& g, const Point& box, int row, const Horse& h) {
  auto* c = eng::rt().create<CarouselBullet>(box.x + CarouselBullet::kRadius, box.y - 80 + 80 * row);
  c->siner = h.siner;
  c->vsin = h.vsin;
  c->sinspeed = h.sinspeed;
  c->altmode = h.altmode;
  c->image_index = h.look;
  c->backwards = h.backwards;
  battle::bullet_inherit_one(g, *c);
}

}  // namespace

bool carousel_made(const Gen& g) { return g.made != 0; }

void carousel(Gen& g) {
  // Set before the box is looked for, so without a box the carousel is not tried again.
  g.made = 1;
  auto box = box_centre();
  if (!box) return;
  if (hard()) {
    // The carousel's table rows carry no soul speed, so the one call that makes the horses sets
    // it.
    set_soul_speed(5);
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 7; ++j) {
        auto* c = eng::rt().create<CarouselBullet>(box->x + CarouselBullet::kRadius, box->y - 80 + 80 * i);
        // A turn is 40 pi, about 125.7, so seven horses 35 apart go nearly twice round: the fifth,
        // at 140, lands about 14 past the first. The random factor shifts the last by at most
        // about 2.
        c->siner = 35 * j * eng::random_range(0.99, 1.01);
        c->vsin = 9 * j;
        c->sinspeed = 1.15;
        // The horse tests only for 1, so 2 here and 3 below bob the same way as 0.
        c->altmode = 2;
        battle::bullet_inherit_one(g, *c);
        c->image_index = eng::choose({0.0, 1.0, 2.0});
        if (g.type == 61) c->backwards = 1;
      }
    return;
  }
  if (g.type == 61) {
    // Six horses a row, 21 units apart, neighbours bobbing against each other.
    const double v = eng::random(300);
    for (int j = 0; j < 3; ++j)
      for (int i = 0; i < 3; ++i) {
        horse(g, *box, i, {42.0 * j, v, 1.1, 2, 0, 0});
        // One time in 50 the second horse of a pair gets look 2 instead of 1.
        const double look = eng::irandom(49) == 49 ? 2 : 1;
        horse(g, *box, i, {42.0 * j + 21, v, 1.1, 1, look, 0});
      }
    return;
  }
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 7; ++j) horse(g, *box, i, {18.0 * j, 9.0 * j, 1.15, 3, 0, 0});
}

// ---- spade rings (65, 68) ----

namespace {

// Returns null when there is no box, so a caller that goes on to change the ring has to test for
// it.
SpadeRing* ring(Gen& g, double pull) {
  auto box = box_centre();
  if (!box) return nullptr;
  auto* r = eng::rt().create<SpadeRing>(box->x, box->y);
  r->maxspade = 10;
  r->grav = pull;
  battle::bullet_inherit_one(g, *r);
  return r;
}

}  // namespace

void spade_rings(Gen& g) { ring(g, hard() ? 0.5 : 0.4); }

void turning_spade_rings(Gen& g) {
  const double side = hard() ? 1 : static_cast<double>(eng::choose({0, 1}));
  if (SpadeRing* r = ring(g, hard() ? 0.6 : 0.45)) r->side = side;
}

// ---- clones (70, 71) ----

namespace {

// Puts a clone 100 to 200 px to either side of the box's centre and up to 100 px above or below
// it.
void clone(Gen& g, double throws) {
  auto box = box_centre();
  if (!box) return;
  const double x = eng::choose({0, 1}) == 0 ? box->x - 100 - eng::random(100) : box->x + 100 + eng::random(100);
  const double y = eng::choose({0, 1}) == 0 ? box->y - eng::random(100) : box->y + eng::random(100);
  auto* c = eng::rt().create<JokerTeleport>(x, y);
  c->type = throws;
  battle::bullet_inherit_one(g, *c);
  // Cleared after the inherit, so the clone stays harmless whatever was passed on.
  c->active = 0;
}

}  // namespace

void fan_clones(Gen& g) { clone(g, 1); }
void diamond_clones(Gen& g) { clone(g, 0); }

// ---- dark clubs (72) ----

void dark_clubs(Gen& g) {
  // Angles run anticlockwise with y downwards, so 225 and 315 lie below the soul, 45 and 135
  // above. The side changes on every call, even one that finds no soul.
  const double d = g.side == 1 ? eng::choose({225.0, 315.0}) : eng::choose({45.0, 135.0});
  g.side = g.side == 1 ? -1 : 1;
  auto soul = soul_centre();
  if (!soul) return;
  auto* c = eng::rt().create<ClubsBulletDark>(soul->x + eng::lengthdir_x(360, d), soul->y + eng::lengthdir_y(360, d));
  // Headed back at the soul and losing 1 a frame, the club covers roughly 200 of the 360 px and
  // has about stopped when its volleys begin on step 20.
  c->motion_set(d + 180, 20);
  c->friction = 1;
  c->type = 2;
  c->damage = g.damage;
  c->target = g.target;
  c->image_angle = c->direction();
}

// ---- diamonds (73, 74) ----

namespace {

// Mostly anywhere across 200 px round the soul's column, one time in four close to it.
double column_offset() {
  double off = -100 + eng::random(200);
  if (eng::irandom(3) == 3) off = -10 + eng::random(20);
  return off;
}

}  // namespace

void rising_diamonds(Gen& g) {
  const double off = column_offset();
  auto box = box_centre();
  auto soul = soul_centre();
  if (!box || !soul) return;
  // The diamond's creation clamps this height to the view, so the hard mode's 300 may end up less.
  auto* d = eng::rt().create<DBulletVert>(soul->x + off, box->y + (hard() ? 300 : 100));
  d->type = 1;
  d->damage = g.damage;
  d->target = g.target;
  // Set after creation, as the diamond's own create handler writes 5 here.
  d->timepoints = 2;
}

void aimed_diamonds(Gen& g) {
  const double xoff = column_offset();
  // A positive `side` starts the diamond 140 to 180 px below the soul, a negative one above; this
  // pattern does not change it.
  const double yoff = (140 + eng::random(40)) * g.side;
  auto soul = soul_centre();
  if (!soul) return;
  auto* d = eng::rt().create<DBulletVert>(soul->x + xoff, soul->y + yoff);
  d->grazepoints = 12;
  d->timepoints = 2;
  d->damage = g.damage;
  d->target = g.target;
}

// ---- centre scythes (75, 76) ----

bool scythes_made(const Gen& g) { return g.special != 0; }

void centre_scythes(Gen& g) {
  eng::Runtime& r = eng::rt();
  core::snd_play(kScytheSound);
  r.create_by_name("CenterScythe", 0, 0);
  if (const eng::ClassInfo* c = r.find_class("CenterScythe")) battle::bullet_inherit(g, *c);
  // Makes `scythes_made` true, so later steps of the generator stop before spawning again.
  g.special = 1;
}

void set_soul_speed(double wspeed) {
  eng::rt().with<battle::Heart>([&](battle::Heart& h) { h.wspeed = wspeed; });
}

void side_spades(DBulletController& g) {
  eng::Runtime& r = eng::rt();
  // Runs on every step, ahead of the pacing test, and on every regular bullet: a spade made at
  // opacity 0 is solid after five steps.
  r.with<RegularBullet>([](RegularBullet& b) { b.image_alpha += 0.2; });
  if (g.btimer < 4) return;
  // The generator leaves `btimer` alone for a pattern with its own pace; without this reset a
  // spade would come on every step instead of every fourth.
  g.btimer = 0;
  auto box = box_rect();
  const bool from_left = g.side == 0;
  // `side` starts at 1, so by default the first spade comes from the right. It flips even when
  // there is no box.
  g.side = from_left ? 1 : 0;
  if (!box) return;
  const double y = box->t + eng::random(box->b - box->t);
  auto* b = r.create<RegularBullet>(r.view.x + (from_left ? 80 : 560), y);
  b->damage = g.damage;
  b->target = g.target;
  b->image_alpha = 0;
  b->sprite_index = eng::sprite_find("spr_spadebullet");
  b->motion_set(from_left ? 0 : 180, 5);
  // Negative friction adds speed: the spade starts at 5 and gains 0.1 a frame.
  b->friction = -0.1;
  b->image_angle = b->direction();
}

}  // namespace boss
