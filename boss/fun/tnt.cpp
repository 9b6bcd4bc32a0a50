// The TNT: the second hero dashes out, tosses a block at the monster and runs back; the
// block bursts some 140 frames later and only then hurts.
#include "battle/base/requests.h"
#include "battle/combat/enemy_damage.h"
#include "boss/body.h"
#include "boss/fun/fun_sounds.h"
#include "boss/fun/hero_cover.h"
#include "boss/fun/particles.h"
#include "boss/fun/power_anims.h"
#include "core/colours.h"
#include "core/effects/afterimage.h"
#include "core/effects/marker.h"
#include "core/effects/move_to_point.h"
#include "core/effects/shakeobj.h"
#include "core/globals.h"
#include "engine/sprite.h"

namespace boss {
namespace {

using core::colours::kRed;
using core::colours::kWhite;
constexpr double kTossFrame = 3;

}  // namespace

void TntAnim::on_create() {
  eng::Runtime& r = eng::rt();
  // The animation itself is not drawn; the marker plays Wenda's part while she is hidden.
  visible = false;
  const auto* w = r.first<battle::HeroWenda>();
  hide_hero<battle::HeroWenda>();
  core::Marker* m = core::dark_marker(*this, w ? w->x : 0, w ? w->y : 0, eng::sprite_find(PowerSprites::kDashing));
  if (w) m->depth = w->depth;
  marker = m->id;
  alarm[0] = 10;
}

void TntAnim::on_alarm(int n) {
  // Adding 1 keeps the half: 0.5 becomes 1.5 when the dash is over. Later the alarm turns 4 into
  // 5, 6 into 7 and 10 into 11. State 8 sets no alarm and waits for the block's burst to write 9.
  if (n == 0) con += 1;
}

// Colours the monster and the boss's body alike. The monster also shakes each time, for the red
// and again for the white that restores it.
void TntAnim::tint(uint32_t colour) const {
  eng::Runtime& r = eng::rt();
  if (eng::Instance* m = r.find(core::at_or(core::g().monsterinstance, star, eng::noone))) {
    core::shakeobj_spawn(*m);
    m->image_blend = colour;
  }
  r.with<JokerBody>([&](JokerBody& b) { b.image_blend = colour; });
}

void TntAnim::on_step() {
  eng::Runtime& r = eng::rt();
  core::Marker* m = r.find_as<core::Marker>(marker);
  const auto* w = r.first<battle::HeroWenda>();
  if (con == 0) {
    // The dash takes 5 frames and the alarm 10, so the marker is in place before the throw begins.
    if (m) core::move_to_point_over_time(*m, anchor_x() - 200, anchor_y() - 30, 5);
    con = 0.5;
    alarm[0] = 10;
  }
  if (con == 0.5 && m) core::afterimage_spawn(*m)->image_alpha = 0.5;
  if (con == 1.5) {
    if (m) {
      m->sprite_index = eng::sprite_find("spr_wendab_attack_unarmed");
      m->image_speed = 0.5;
    }
    con = 2;
  }
  if (con == 2) {
    // Held on the throw's frame (the last one when the picture has fewer).
    const eng::Sprite* s = m ? eng::sprite_get(m->sprite_index) : nullptr;
    const double hold = s ? std::min(kTossFrame, static_cast<double>(s->frames.size()) - 1) : kTossFrame;
    // A missing marker passes at once, so the block is still thrown and the sequence cannot stall
    // here.
    if (!m || m->image_index >= hold) {
      if (m) {
        m->image_index = hold;
        m->image_speed = 0;
      }
      con = 3;
    }
  }
  if (con == 3) {
    // With the anchor at x 500, the marker stands at 300 and the block starts at 400, 30 below the
    // anchor; its hop carries it further right.
    r.create<Tnt>((m ? m->x : x) + 100, (m ? m->y : y) + 60);
    core::snd_play(kSndToss);
    con = 4;
    alarm[0] = 15;
  }
  if (con == 5) {
    if (m && w) core::move_to_point_over_time(*m, w->x, w->y, 5);
    con = 6;
    alarm[0] = 10;
  }
  if (con == 6 && m) {
    core::Afterimage* a = core::afterimage_spawn(*m);
    a->image_alpha = 0.5;
    if (w) a->depth = w->depth + 50;
  }
  if (con == 7) {
    show_hero<battle::HeroWenda>();
    r.destroy(marker);
    con = 8;
  }
  // Reached through Tnt::burst, so the damage falls together with the boom. The red lasts 15
  // frames before state 11 clears it and ends the animation.
  if (con == 9) {
    tint(kRed);
    shake_screen(8);
    impact(true);
    con = 10;
    alarm[0] = 15;
  }
  if (con == 11) {
    tint(kWhite);
    r.destroy(this);
  }
}

void TntAnim::fields(eng::FieldSink& f) const {
  PowerAnim::fields(f);
  f("con", con);
  f.handle("marker", marker);
}

}  // namespace boss
