// The dog: it waits off the left edge, then runs through the monster and off the right edge,
// leaving a trail of sparkles.
#include "boss/fun/fun_sounds.h"
#include "boss/fun/particles.h"
#include "boss/fun/power_anims.h"
#include "core/globals.h"
#include "core/sound.h"
#include "engine/runtime.h"
#include "engine/sprite.h"
#include "engine/system.h"

namespace boss {
namespace {
// The width as drawn: a picture 40 wide at scale 2 gives 80. Without a sprite it is 0, and the dog
// then starts at the edge itself.
double width_of(const eng::Instance& i) {
  const eng::Sprite* s = eng::sprite_get(i.sprite_index);
  return s ? s->width * i.image_xscale : 0;
}
}  // namespace

void DogSpellAnim::on_create() {
  sprite_index = eng::sprite_find(PowerSprites::kDog);
  image_speed = 0.25;
  image_xscale = image_yscale = 2;
  if (const eng::Instance* m = eng::rt().find(core::g().monsterinstance[0])) depth = m->depth - 10;
  core::snd_play(kSndDogIn);
  // Needs the sprite and the scale set above, since width_of reads both.
  x = -width_of(*this);
  active = 0;
  hsp = 10;
  accel = 2;
  hit = 0;
}

void DogSpellAnim::on_step() {
  eng::Runtime& r = eng::rt();
  t += 1;
  const double w = width_of(*this);
  // Sparkles come on even steps, during the wait too, at random heights within the bounding box,
  // or at y when the box is not valid.
  if (static_cast<long>(t) % 2 == 0) {
    const eng::Runtime::Box b = r.bbox(*this);
    const double top = b.valid ? b.t : y, bottom = b.valid ? b.b : y;
    for (int64_t n = eng::irandom_range(3, 6); n > 0; --n)
      r.create<Sparkles>(
          x - w / 2, static_cast<double>(eng::irandom_range(static_cast<int64_t>(top), static_cast<int64_t>(bottom))));
  }
  if (t == kStart) {
    active = 1;
    core::snd_play(kSndDogGo);
  }
  // The dog stays past the anchor for the rest of its run, so hit keeps the blow to one.
  if (x > anchor_x() && hit == 0) {
    core::snd_play(snd_blow());
    core::snd_play(kSndDogHit);
    shake_screen(8);
    impact(true);
    slash("spr_attack_slap1", depth - 10);
    hit = 1;
  }
  if (x > r.room_width + w) {
    r.destroy(this);
    return;
  }
  // The speed grows before the move: the first steps cover 12, 14 and 16 pixels.
  if (active == 1) {
    hsp += accel;
    x += hsp;
  }
}

void DogSpellAnim::fields(eng::FieldSink& f) const {
  PowerAnim::fields(f);
  f("active", active);
  f("hsp", hsp);
  f("accel", accel);
  f("hit", hit);
}

}  // namespace boss
