/*
 * Closes a battle in two stages. on_create resets tension, starts the fade of the battle music
 * and, for specialbattle 0 or 3, sends markers from the battle places towards the field actors;
 * alarm 0 then shows the actors, removes the markers, brings back the field song and destroys this
 * instance. Both stages read specialbattle, so it must keep its value between them.
 */
#include "battle/end_battle.h"

#include <cmath>

#include "battle/battle_back.h"
#include "core/effects/marker.h"
#include "core/field/caterpillar_chara.h"
#include "core/field/main_chara.h"
#include "core/flags.h"
#include "core/globals.h"
#include "core/sound.h"
#include "engine/runtime.h"

namespace battle {

bool EndBattle::walks_back() const {
  const double kind = core::g().specialbattle;
  return kind == 0 || kind == 3;
}

void EndBattle::on_create() {
  core::Global& gl = core::g();
  eng::Runtime& r = eng::rt();
  alarm[0] = 15;
  r.with<BattleBack>([](BattleBack& b) { b.destroy = 1; });
  gl.tension = 0;
  if (walks_back()) {
    auto walk = [&](int i, const eng::Instance& actor, int sprite) {
      core::Marker* m = core::dark_marker(*this, gl.heromakex[i], gl.heromakey[i], sprite);
      // A tenth of the distance per step matches the alarm of 10 set below, so a marker arrives as
      // the actor reappears.
      m->move_towards_point(actor.x, actor.y, std::hypot(actor.x - m->x, actor.y - m->y) / 10);
      m->depth = 200 - 20 * i;
      marker[i] = m->id;
    };
    if (core::MainChara* leader = r.first<core::MainChara>()) walk(0, *leader, leader->sprites.rsprite());
    for (int k = 0; k < 2; ++k)
      if (auto* follower = r.find_as<core::CaterpillarChara>(gl.cinstance[k]))
        walk(k + 1, *follower, follower->sprites.rsprite());
    alarm[0] = 10;
  }
  if (gl.flag[core::flags::kBattleMusic] == 1) {
    // The fade takes its length from alarm[0], so this must stay after the walk branch: 10 with a
    // walk, 15 without.
    core::snd_volume(gl.batmusic[1], 0, alarm[0]);
    if (gl.chaos_mode == 1) {
      core::snd_volume(gl.batmusic[3], 0, alarm[0]);
      core::snd_volume(gl.batmusic[5], 0, alarm[0]);
    }
  }
}

void EndBattle::on_alarm(int n) {
  if (n != 0) return;
  core::Global& gl = core::g();
  eng::Runtime& r = eng::rt();
  if (core::MainChara* leader = r.first<core::MainChara>()) {
    // Kind 3 leaves the leader's cutscene value alone, and interact too further down.
    if (gl.specialbattle != 3) leader->cutscene = 0;
    leader->visible = true;
  }
  r.with<core::CaterpillarChara>([](core::CaterpillarChara& c) { c.visible = true; });
  if (walks_back())
    for (eng::Id mark : marker) r.destroy(mark);
  if (gl.specialbattle == 0 || gl.specialbattle == 2) gl.interact = 0;
  if (gl.flag[core::flags::kBattleMusic] == 1) {
    core::snd_free(gl.batmusic[0]);
    if (gl.chaos_mode == 1) {
      core::snd_free(gl.batmusic[2]);
      core::snd_free(gl.batmusic[4]);
    }
    // Silenced before it resumes, so the ramp starts from 0 and not from an older volume.
    core::snd_volume(gl.currentsong[1], 0, 0);
    core::snd_resume(gl.currentsong[1]);
    // The field song comes back at the player's music volume.
    core::mus_volume(gl.currentsong[1], 1, 20);
  }
  r.destroy(this);
}

void EndBattle::fields(eng::FieldSink& f) const {
  f.handle("marker0", marker[0]);
  f.handle("marker1", marker[1]);
  f.handle("marker2", marker[2]);
  spawned_fields(f);
}

}  // namespace battle
