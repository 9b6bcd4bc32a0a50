/*
 * Spawns a randomly chosen, scaled and mirrored animal with a burst of puffs, then lets both run
 * down on their own. The animal is shaken about for a random lifetime before it fades; a puff
 * flies off with the direction and speed given at creation, so its step handler only turns,
 * animates and fades it. Both destroy themselves when their opacity runs out.
 */
#include "frontend/hidden/wyndog_summon.h"

#include <algorithm>

#include "engine/runtime.h"
#include "engine/sprite.h"
#include "engine/system.h"

namespace frontend {

namespace {
constexpr const char* kDogs[] = {"spr_wyndog_main2", "spr_wyndog_dance", "spr_wyndog_tired",
                                 "spr_wyndog_head",  "spr_wyndog_sad",   "spr_dog_sleep"};
double random_sign() { return eng::choose<double>({-1, 1}); }
}  // namespace

void WyndogSummon::on_create() {
  eng::Runtime& r = eng::rt();
  x = static_cast<double>(eng::irandom(static_cast<int64_t>(r.view.w)));
  y = static_cast<double>(eng::irandom(static_cast<int64_t>(r.view.h)));
  // irandom includes its upper bound: 5 reaches the last of the six names, so the two must change
  // together.
  sprite_index = eng::sprite_find(kDogs[eng::irandom(5)]);
  cat_chance = static_cast<double>(eng::irandom(10));
  if (cat_chance == 10) sprite_index = eng::sprite_find("spr_cat");
  image_speed = eng::random_range(0.05, 0.25);
  const double size = static_cast<double>(eng::irandom_range(1, 4));
  xsign = random_sign();
  ysign = random_sign();
  image_xscale = size * xsign;
  image_yscale = size * ysign;
  poof_amount = static_cast<double>(eng::irandom_range(5, 15));
  for (int i = 0; i < poof_amount; ++i) {
    WyndogPoof* p = r.create<WyndogPoof>(x, y);
    // These replace the scale of 2 from the puff's own on_create, giving it the animal's size and
    // mirroring.
    p->image_xscale = image_xscale;
    p->image_yscale = image_yscale;
    p->depth = depth - 5;
  }
  life_max = static_cast<double>(eng::irandom_range(150, 900));
  life_timer = 0;
}

void WyndogSummon::on_step() {
  // Each axis draws its own distance and sign, so the moves average zero and the animal trembles
  // without a heading.
  x += eng::random_range(0.25, 5) * random_sign();
  y += eng::random_range(0.25, 5) * random_sign();
  if (life_timer < life_max) {
    life_timer += 1;
    return;
  }
  if (image_alpha > 0) image_alpha -= kFade;
  if (faded_out(image_alpha)) eng::rt().destroy(this);
}

void WyndogSummon::fields(eng::FieldSink& f) const {
  f("cat_chance", cat_chance);
  f("poof_amount", poof_amount);
  f("xsign", xsign);
  f("ysign", ysign);
  f("life_max", life_max);
  f("life_timer", life_timer);
}

void WyndogPoof::on_create() {
  sprite_index = eng::sprite_find("spr_wyndog_poof");
  image_speed = 0;
  set_direction(static_cast<double>(eng::irandom(360)));
  set_speed(eng::random_range(2, 6));
  poof_fade = eng::random_range(0.02, 0.075);
  poof_timer = static_cast<double>(eng::irandom_range(4, 10));
  rotation_speed = static_cast<double>(eng::irandom_range(5, 15)) * random_sign();
  image_xscale = image_yscale = 2;
}

void WyndogPoof::on_step() {
  if (poof_timer > 0) poof_timer -= 1;
  else image_alpha -= poof_fade;
  image_angle += rotation_speed;
  age_ += 1;
  // Age 4 gives picture 1 and age 12 picture 3; image_speed is 0 so that this line alone sets the
  // frame.
  image_index = std::min(3.0, age_ / 4);  // swells, then holds while it fades
  if (faded_out(image_alpha)) eng::rt().destroy(this);
}

void WyndogPoof::fields(eng::FieldSink& f) const {
  f("poof_fade", poof_fade);
  f("poof_timer", poof_timer);
  f("rotation_speed", rotation_speed);
}

}  // namespace frontend
