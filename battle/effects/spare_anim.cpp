/*
 * Plays a 38-step effect from a copied sprite, with drawing and timing both in on_draw: t rises by
 * one per draw and selects the stages, which overlap. spareanim_spawn copies the picture and
 * scales once, so later changes to the caller do not reach the effect. The stars are held by
 * handle, and on_destroy removes those left over.
 */
#include "battle/effects/spare_anim.h"

#include "battle/effects/owners.h"
#include "core/colours.h"
#include "core/effects/marker.h"
#include "core/sound.h"
#include "engine/gfx.h"
#include "engine/runtime.h"
#include "engine/sprite.h"
#include "engine/system.h"

namespace battle {
namespace {

using namespace core::colours;
constexpr int kWhiteFrom = 5, kLastSpawn = 5, kFadeFrom = 5, kFadeTo = 30, kSlideFrom = 6, kSlideTo = 26, kEnd = 38;

void white_copy(const eng::Instance& a, double x, double alpha) {
  eng::draw_sprite_silhouette(a.sprite_index, a.image_index, x, a.y, a.image_xscale, a.image_yscale, 0,
                              static_cast<uint32_t>(kWhite), alpha);
}

}  // namespace

SpareAnim* spareanim_spawn(eng::Instance& self) {
  SpareAnim* a = eng::rt().create<SpareAnim>(self.x, self.y);
  auto* owner = dynamic_cast<SpareAnimOwner*>(&self);
  a->sprite_index = owner && owner->sparedsprite >= 0 ? static_cast<int>(owner->sparedsprite) : self.sprite_index;
  a->image_index = 0;
  a->image_speed = 0;
  a->image_xscale = self.image_xscale;
  a->image_yscale = self.image_yscale;
  a->depth = self.depth;
  if (owner) owner->spareanim = a->id;
  return a;
}

void SpareAnim::on_create() {
  core::snd_stop(kSndSpare);
  core::snd_play(kSndSpare);
}

void SpareAnim::on_draw() {
  if (t < kWhiteFrom) {
    eng::draw_sprite_ext(sprite_index, image_index, x, y, image_xscale, image_yscale, 0, 0xFFFFFF, 1);
    // t is a double, so t / 5 gives 0, 0.2 and so on up to 0.8; at t = 5 the silhouette stands
    // alone.
    white_copy(*this, x, t / 5);
  } else if (t == kWhiteFrom) {
    white_copy(*this, x, 1);
  }
  if (t >= 1 && t <= kLastSpawn) {
    const eng::Sprite* s = eng::sprite_get(sprite_index);
    const double w = s ? s->width * image_xscale : 0, h = s ? s->height * image_yscale : 0;
    const double left = x - (s ? s->xorigin * image_xscale : 0), top = y - (s ? s->yorigin * image_yscale : 0);
    for (int i = 0; i < 2; ++i) {
      core::Marker* m =
          starlist.add(eng::sprite_find("spr_sparestar_anim"), left + eng::random(w), top + eng::random(h));
      // Speed -3 with a pull of 0.5 to the right: a star drifts left, halts after six steps and
      // then flies right.
      m->set_hspeed(-3);
      m->gravity = 0.5;
      m->gravity_direction = 0;
    }
  }
  if (t >= kFadeFrom && t <= kFadeTo) starlist.turn_and_fade(10);
  if (t >= kSlideFrom && t <= kSlideTo) {
    // n runs from 1 to 21, so the copies end 84 and 168 px out; the further one's alpha is down to
    // 0 at n = 12.
    const double n = t - 5;
    white_copy(*this, x + 4 * n, 0.7 - n / 25);
    white_copy(*this, x + 8 * n, 0.4 - n / 30);
  }
  if (t >= kEnd) {
    eng::rt().destroy(this);
    return;
  }
  t += 1;
}

void SpareAnim::on_destroy() { starlist.clear(); }

void SpareAnim::fields(eng::FieldSink& f) const { f("t", t); }

}  // namespace battle
