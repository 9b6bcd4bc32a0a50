#pragma once
// The heroes a power stands in for: hiding every actor of a hero class, showing it again with
// a small shake, and copying the first actor's look.
#include "battle/heroes/hero_parent.h"
#include "core/effects/shakeobj.h"
#include "core/sound.h"
#include "engine/runtime.h"

namespace boss {

constexpr double kSndBack = 53;  // a hero steps back in

template <class Hero>
void hide_hero() {
  eng::rt().with<Hero>([](Hero& h) { h.visible = false; });
}

template <class Hero>
void show_hero() {
  eng::rt().with<Hero>([](Hero& h) {
    h.visible = true;
    core::minishakeobj(h);
  });
  core::snd_play(kSndBack);
}

// Opacity and blend of the first actor of the class, onto `to`.
template <class Hero>
void copy_look(eng::Instance& to) {
  if (const Hero* h = eng::rt().first<Hero>()) {
    to.image_alpha = h->image_alpha;
    to.image_blend = h->image_blend;
  }
}

}  // namespace boss
