/*
 * Runs the 25 steps between the field and the battle. on_create sets up the encounter, hides the
 * field actors and starts a moving marker for each one found; on_step counts timer, leaving
 * afterimages until strike_pose stops the markers at step 10. At step 25 the markers go, a
 * BattleController is created and this instance destroys itself. The marker ids link the stages,
 * and a slot without an actor keeps noone.
 */
#include "battle/encounter_basic.h"

#include <cmath>

#include "battle/base/encounter_setup.h"
#include "battle/battle_controller.h"
#include "battle/sounds.h"
#include "core/effects/afterimage.h"
#include "core/effects/marker.h"
#include "core/field/caterpillar_chara.h"
#include "core/field/main_chara.h"
#include "core/flags.h"
#include "core/globals.h"
#include "core/sound.h"
#include "engine/runtime.h"
#include "engine/sprite.h"

namespace battle {
namespace {

// The battle pose each hero strikes on landing, by hero id.
int pose_sprite(double hero) {
  const core::Global& gl = core::g();
  if (hero == 2) return eng::sprite_find(gl.charweapon[2] == 0 ? "spr_wendab_attack_unarmed" : "spr_wendab_attack");
  if (hero == 3) return eng::sprite_find("spr_oberinb_battleintro");
  return eng::sprite_find("spr_tarnb_attack");
}

}  // namespace

void EncounterBasic::on_create() {
  core::Global& gl = core::g();
  eng::Runtime& r = eng::rt();
  gl.interact = 2;
  if (gl.flag[core::flags::kBattleMusic] == 1) core::snd_volume(gl.currentsong[1], 0, 20);
  encountersetup(gl.triple_zorbo);

  // The field pictures stand still where the actors were; the actors hide for the battle.
  const int wenda_walk = core::walk_sprites(2).rsprite();
  // Slot i picks the target place, the depth (200, 180, 160) and the handle, so the leader must be
  // 0 and the followers 1 and 2 to agree with char_ in strike_pose. Only the picture equal to
  // wenda_walk is swapped, for spr_wendar_wall.
  auto place = [&](int i, const eng::Instance& actor, int sprite) {
    core::Marker* m =
        core::dark_marker(*this, actor.x, actor.y, sprite == wenda_walk ? eng::sprite_find("spr_wendar_wall") : sprite);
    const double dist = std::hypot(gl.heromakex[i] - m->x, gl.heromakey[i] - m->y);
    m->move_towards_point(gl.heromakex[i], gl.heromakey[i], dist / 20);
    m->depth = 200 - 20 * i;
    marker[i] = m->id;
  };
  if (core::MainChara* leader = r.first<core::MainChara>()) {
    leader->visible = false;
    place(0, *leader, leader->sprites.rsprite());
  }
  for (int k = 0; k < 2; ++k) {
    if (auto* follower = r.find_as<core::CaterpillarChara>(gl.cinstance[k])) {
      follower->visible = false;
      place(k + 1, *follower, follower->sprites.rsprite());
    }
  }
}

void EncounterBasic::on_step() {
  core::Global& gl = core::g();
  eng::Runtime& r = eng::rt();
  timer += 1;
  if (timer <= kDashSteps) {
    // The field song is paused, not freed, so EndBattle can resume it through the same currentsong
    // handle.
    if (gl.flag[core::flags::kBattleMusic] == 1) core::snd_pause(gl.currentsong[1]);
    if (timer < kDashSteps) {
      for (eng::Id mark : marker)
        if (eng::Instance* m = r.find(mark)) core::afterimage_spawn(*m)->image_alpha = 0.5;
    } else {
      strike_pose();
    }
    return;
  }
  // Steps 11 to 24 match neither branch, so the pose holds until kPoseSteps have passed.
  if (timer == kDashSteps + kPoseSteps) {
    for (eng::Id mark : marker) r.destroy(mark);
    r.create<BattleController>(0, 0);
    r.destroy(this);
  }
}

void EncounterBasic::strike_pose() {
  core::Global& gl = core::g();
  core::snd_volume(core::snd_play(kSndImpact), 0.7, 0);
  core::snd_volume(core::snd_play(kSndWeaponpull), 0.8, 0);
  for (int i = 0; i < 3; ++i) {
    eng::Instance* m = eng::rt().find(marker[i]);
    // A slot without an actor has no marker to pose.
    if (!m) continue;
    m->set_speed(0);
    m->sprite_index = pose_sprite(gl.char_[i]);
    m->image_index = 0;
    m->image_speed = 0.5;
  }
}

void EncounterBasic::fields(eng::FieldSink& f) const {
  f("timer", timer);
  f.handle("marker0", marker[0]);
  f.handle("marker1", marker[1]);
  f.handle("marker2", marker[2]);
  spawned_fields(f);
}

}  // namespace battle
