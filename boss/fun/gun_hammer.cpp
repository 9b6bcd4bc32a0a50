// The gun (the third hero fires once) and the hammer (the second hero smashes once).
#include <cmath>

#include "boss/fun/fun_sounds.h"
#include "boss/fun/hero_cover.h"
#include "boss/fun/power_anims.h"
#include "engine/sprite.h"
#include "engine/system.h"

namespace boss {
namespace {

constexpr double kHoldFrame = 5;

// Turns the animation into the hero's double. The hero is made invisible, not destroyed, so
// copy_look can go on reading its opacity and blend and show_hero can bring it back. With no such
// hero the depth stays as it was.
template <class Hero>
void stand_in(eng::Instance& self, const char* sprite) {
  self.sprite_index = eng::sprite_find(sprite);
  self.image_xscale = self.image_yscale = 2;
  if (const Hero* h = eng::rt().first<Hero>()) self.depth = h->depth;
  hide_hero<Hero>();
  core::minishakeobj(self);
}

}  // namespace

void OberinGunAnim::on_create() {
  stand_in<battle::HeroOberin>(*this, PowerSprites::kGun);
  image_speed = 0;
  core::snd_play(kSndGunReady);
}

void OberinGunAnim::on_step() {
  t += 1;
  copy_look<battle::HeroOberin>(*this);
  if (t == kImpact) {
    image_speed = 0.5;
    core::snd_play(kSndGunShot);
    shake_screen(8);
    impact(true);
    slash("spr_attack_slap1");
  }
  if (t == kEnd) {
    show_hero<battle::HeroOberin>();
    eng::rt().destroy(this);
  }
}

// The shot's picture rests on the hold frame until t reaches kEnd, instead of playing again.
void OberinGunAnim::on_animation_end() {
  image_index = kHoldFrame;
  image_speed = 0;
}

void WendaHammerAnim::on_create() {
  stand_in<battle::HeroWenda>(*this, PowerSprites::kHammer);
  // The pace has to bring image_index to 2 itself, because on_step tests for that frame; a step
  // from 1.8 to 2.1 would pass it without a blow.
  image_speed = 0.5;
  // The playing instance is kept so that the pitch change and the later stop touch this swing
  // alone.
  swing = core::snd_play(core::sound_index("snd_laz"));
  core::snd_pitch(swing, 0.9);
  attacked = 0;
}

void WendaHammerAnim::on_step() {
  t += 1;
  copy_look<battle::HeroWenda>(*this);
  // The blow lands on the frame the hammer meets the ground, and only then.
  if (eng::approx_eq(image_index, 2) && attacked == 0) {
    core::snd_stop(swing);
    core::snd_play(kSndHammer);
    shake_screen(0);
    impact(false);
    slash("spr_attack_mash2");
    // The picture can show the same frame for more than one step; this flag keeps the damage from
    // repeating.
    attacked = 1;
  }
  if (t == kEnd) {
    show_hero<battle::HeroWenda>();
    eng::rt().destroy(this);
  }
}

void WendaHammerAnim::on_animation_end() {
  image_index = kHoldFrame;
  image_speed = 0;
}

void WendaHammerAnim::fields(eng::FieldSink& f) const {
  PowerAnim::fields(f);
  f("attacked", attacked);
}

}  // namespace boss
