/*
 * Runs a short sparkle over a target found by id. The first step copies the target's place and
 * size and spawns the flash; the early steps scatter stars over that area, and later ones turn and
 * fade them. If the target disappears, the effect destroys itself at once.
 */
#include "battle/effects/heal_anim.h"

#include "battle/base/families.h"
#include "battle/effects/oflash.h"
#include "battle/heroes/hero_parent.h"
#include "core/effects/marker.h"
#include "engine/runtime.h"
#include "engine/sprite.h"
#include "engine/system.h"

namespace battle {
namespace {

// Steps 1 to 5 add two stars each, ten in all; fading starts on step 5 and step 30 ends it.
constexpr int kLastSpawn = 5, kFadeFrom = 5, kEnd = 30;

}  // namespace

void HealAnim::on_create() { particlesprite = eng::sprite_find("spr_healstar"); }

void HealAnim::on_step() {
  eng::Runtime& r = eng::rt();
  eng::Instance* who = r.find(target);
  if (!who) {
    r.destroy(this);
    return;
  }
  t += 1;
  if (t == 1) {
    x = who->x;
    y = who->y;
    image_xscale = who->image_xscale;
    image_yscale = who->image_yscale;
    sprite_index = who->sprite_index;
    // A hero's position serves as the area's top left corner; other sprites need their scaled
    // origin subtracted.
    if (const auto* hero = dynamic_cast<const HeroParent*>(who)) {
      areaw_ = hero->mywidth;
      areah_ = hero->myheight;
      left_ = x;
      top_ = y;
    } else {
      const eng::Sprite* s = eng::sprite_get(sprite_index);
      areaw_ = s ? s->width * image_xscale : 0;
      areah_ = s ? s->height * image_yscale : 0;
      left_ = x - (s ? s->xorigin * image_xscale : 0);
      top_ = y - (s ? s->yorigin * image_yscale : 0);
    }
    oflash_spawn(*who);
  }
  if (t <= kLastSpawn) {
    for (int i = 0; i < 2; ++i) {
      core::Marker* m =
          starlist.add(static_cast<int>(particlesprite), left_ + eng::random(areaw_), top_ + eng::random(areah_));
      m->image_blend = static_cast<uint32_t>(particlecolor);
      m->image_angle = eng::random(360);
      m->depth = -10;
      m->set_hspeed(2 - eng::random(2));
      // Negative is upwards, so stars rise at 3 to 5 while drifting right at up to 2.
      m->set_vspeed(-3 - eng::random(2));
      m->friction = 0.2;
    }
  }
  if (t >= kFadeFrom) starlist.turn_and_fade(-10);
  if (t >= kEnd) r.destroy(this);
}

// Stars still left go with the effect, however it ended.
void HealAnim::on_destroy() { starlist.clear(); }

void HealAnim::fields(eng::FieldSink& f) const {
  f.handle("target", target);
  f("particlesprite", particlesprite);
  f("particlecolor", particlecolor);
  f("t", t);
}

}  // namespace battle
