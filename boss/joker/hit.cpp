// The boss's answer to a hit, its highlight in the target lists, and its end (defeat or spare).
#include <cmath>

#include "battle/battle_controller.h"
#include "battle/combat/enemy_damage.h"
#include "battle/effects/spare_anim.h"
#include "boss/arena.h"
#include "boss/body.h"
#include "boss/joker/joker.h"
#include "boss/modes/speedrunner.h"
#include "boss/voices/voices.h"
#include "core/effects/shakeobj.h"
#include "core/flags.h"
#include "core/sound.h"
#include "engine/gfx.h"
#include "engine/runtime.h"
#include "engine/system.h"

namespace boss {

namespace {

void destroy_named(const char* cls) {
  // A name with no class behind it is skipped without error.
  if (const eng::ClassInfo* c = eng::rt().find_class(cls)) eng::rt().destroy_all(*c);
}

double hp_ratio(double slot) {
  const core::Global& gl = core::g();
  const double max = core::at_or(gl.monstermaxhp, slot, 0);
  // A slot outside the arrays or a maximum of 0 gives 0, which hit_reaction treats as beaten.
  return max != 0 ? core::at_or(gl.monsterhp, slot, 0) / max : 0;
}

}  // namespace

void Joker::on_draw() {
  // The body draws the boss; the boss's own draw answers hits and draws the highlight.
  if (state == 3) hit_reaction();
  if (state == 0 && flash == 1) draw_highlight();
  // The highlight has to be asked for again between draws. Each draw uses up `becomeflash`, and a
  // draw that finds it 0 shows the highlight a last time and then clears `flash`.
  if (becomeflash == 0) flash = 0;
  becomeflash = 0;
}

void Joker::hit_reaction() {
  core::Global& gl = core::g();
  eng::Runtime& r = eng::rt();
  JokerBody* b = body_instance();
  const double ratio = hp_ratio(myself);
  // A positive timer marks a fresh hit. It drops to 0 here and to -1 at the end of this method,
  // which puts `state` back to 0, so the whole answer runs in a single draw.
  if (hurttimer > 0) {
    hurttimer = 0;
    if (b) {
      b->condition = JokerBody::kHit;
      b->siner = 0;
      // A hit of 100 adds 20 + 100 / 5 = 40 to the swing, and even a weak hit leaves it at 30 or
      // more.
      b->maxdist += 20 + hurtamt / 5;
      if (b->maxdist < 30) b->maxdist = 30;
      b->floatsinerspeed = 1 + (1 - ratio);
      // The tests run from high to low HP and a later one overrides an earlier one. At a ratio of
      // 0.3 in the main pose the body is first set to kDance and then, before position 17, to
      // kShadowDance.
      if (ratio <= 0.8 && b->dancelv == JokerBody::kMainPose) b->dancelv = JokerBody::kDance;
      if (ratio <= 0.4 && jturn < 17) b->dancelv = JokerBody::kShadowDance;
      if (ratio <= 0.2 && jturn == 17) b->dancelv = JokerBody::kTired;
    }
  }
  // With `triple_zorbo` set, one beaten boss ends the fight for every Joker, not just itself.
  if (ratio <= 0) {
    // The end destroys this boss; the rest of the answer still runs.
    if (gl.triple_zorbo == 1) r.with<Joker>([](Joker& j) { j.on_user(battle::monster_event::kEnd); });
    else on_user(battle::monster_event::kEnd);
    gl.flag[core::flags::kBossEnd] = 6;
    if (gl.dodiz_mode == 1) gl.you_killed_him = 1;
  }
  // The speed rises from 1 at full HP towards 2.5 near zero, for example 1.75 at half. A beaten
  // boss skips this, since end_fight has just switched the background off.
  if (ratio > 0) r.with<JokerBgTriangleReal>([&](JokerBgTriangleReal& a) { a.rotspeed = 1 + 1.5 * (1 - ratio); });
  if (gl.dodiz_mode == 1) {
    r.with<JokerBody>([](JokerBody& jb) { core::shakeobj_ext(jb, 15, 1); });
    if (gl.you_killed_him != 1)
      core::snd_play(eng::choose<double>({boss::kSndYelp0, boss::kSndYelp1, boss::kSndYelp2}));
  } else {
    core::snd_play(eng::choose<double>({boss::kSndLaugh0, boss::kSndHa1, boss::kSndHa0}));
  }
  hurttimer -= 1;
  if (hurttimer < 0) state = 0;
}

void Joker::draw_highlight() {
  fsiner += 1;
  JokerBody* b = body_instance();
  if (!b) return;
  // The body gets the same phase value, so its own use of `fsiner` keeps step with the highlight.
  b->fsiner = fsiner;
  const int picture = b->pose_picture();
  if (picture < 0) return;
  // The alpha swings between 0.2 and 1.0, one full swing taking about 31 draws (10 times pi).
  eng::draw_sprite_silhouette(picture, b->pose_frame(), b->draw_x(), b->draw_y(), 2, 2, 0, 0xFFFFFF,
                              0.6 - 0.4 * std::cos(fsiner / 5));
}

void Joker::end_fight() {
  core::Global& gl = core::g();
  eng::Runtime& r = eng::rt();
  for (int h = 0; h < core::kHeroes; ++h) {
    // Puts back the maximum HP saved in on_create and cuts the current HP down to it: 120 HP with
    // a saved maximum of 90 becomes 90.
    gl.maxhp[h] = remmaxhp[h];
    if (gl.hp[h] > gl.maxhp[h]) gl.hp[h] = gl.maxhp[h];
  }
  gl.invc = reminvc;
  r.with<JokerBody>([](JokerBody& jb) {
    jb.image_xscale = jb.image_yscale = 2;
    jb.sprite_index = jb.pictures().teleport;
    jb.image_index = 1;
    jb.image_speed = 0;
    jb.sparedsprite = jb.pictures().teleport;
  });
  // The slot's HP tells the two endings apart: above 0 the boss leaves by a spare, otherwise it
  // was beaten.
  if (core::at_or(gl.monsterhp, myself, 0) > 0) {
    // Each boss that leaves unbeaten shows the spare effect on its own body, drawn where the
    // body stands.
    if (JokerBody* own = body_instance()) {
      // The offset is there only for the effect, which starts from the body's position; it is
      // taken back right after so that the body does not shift.
      own->x += 20;
      own->y += 18;
      battle::spareanim_spawn(*own);
      own->x -= 20;
      own->y -= 18;
    }
  } else if (gl.dodiz_mode == 1) {
    r.create_by_name("WyndogSad", x, y);
    r.with<JokerBody>([](JokerBody& jb) { jb.visible = false; });
    gl.you_killed_him = 1;
  }
  if (auto* c = r.first<battle::BattleController>()) c->skipvictory = 1;
  core::snd_free_all();
  if (JokerBody* b = body_instance()) {
    b->dancelv = JokerBody::kTeleportStill;
    b->condition = JokerBody::kIdle;
  }
  r.with<JokerBgTriangleReal>([](JokerBgTriangleReal& a) { a.on = 0; });
  battle::monsterdefeat(*this);
  gl.invc = reminvc;
  if (gl.speedrun_mode == 1) {
    r.with<Speedrunner>([](Speedrunner& s) { s.active = 0; });
    check_best_time();
  }
  if (gl.chaos_mode == 1) destroy_named("ChaosChaos");
  // Kept last because the steps above still use this boss's slot, position and body.
  r.destroy(this);
}

}  // namespace boss
