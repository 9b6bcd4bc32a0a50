/*
 * Ties the boss to the battle: creation saves the party values that end_fight restores and makes
 * the body, user events fill the monster slot, make the attack or end the fight, and the step
 * starts the talk and bullet work of the enemy phase. `myself` is a double that indexes the
 * monster arrays, so it is checked before use. `talked` and `attacked` record how far the phase
 * has come.
 */
#include "boss/joker/joker.h"

#include "battle/base/phases.h"
#include "boss/acts/act_table.h"
#include "boss/body.h"
#include "boss/modes/speedrunner.h"
#include "boss/voices/voices.h"
#include "core/flags.h"
#include "core/globals.h"
#include "core/sound.h"
#include "engine/runtime.h"

namespace boss {

namespace {
constexpr double kBossKind = 20;
}

void Joker::on_create() {
  const core::Global& gl = core::g();
  image_xscale = image_yscale = 2;
  image_speed = 0;
  talkmax = kTalkMax;
  // Saved before the fight can change them. talk_start also goes back to `reminvc` at the start of
  // a phase, unless `pirouette` is 2.
  reminvc = gl.invc;
  remmaxhp = gl.maxhp;
  JokerBody* b = eng::rt().create<JokerBody>(x, y);
  body = b->id;
  depth = b->depth - 1;  // the highlight lies over the body
}

// The body is held by id and looked up on each call. Callers test the result for null instead of
// keeping a pointer across steps.
JokerBody* Joker::body_instance() const { return eng::rt().find_as<JokerBody>(body); }

std::optional<size_t> Joker::monster_slot() const {
  // The range check has to come before the cast, because converting a negative double to size_t is
  // undefined.
  if (!core::slot(core::g().monsterhp, myself)) return std::nullopt;
  return static_cast<size_t>(myself);
}

void Joker::on_user(int n) {
  if (n == battle::monster_event::kSetup) {
    core::Global& gl = core::g();
    if (double* mx = core::slot(gl.monsterx, myself)) *mx = x + 20;
    if (double* my = core::slot(gl.monstery, myself)) *my = y + 20;
    monstersetup();
  } else if (n == battle::monster_event::kMakeAttack) {
    make_attack();
  } else if (n == battle::monster_event::kEnd) {
    end_fight();
  }
}

void Joker::monstersetup() {
  core::Global& gl = core::g();
  const std::optional<size_t> slot = monster_slot();
  // Fills the slot only when its monster type is this boss's kind, so another monster's stats are
  // not overwritten.
  if (!slot || gl.monstertype[*slot] != kBossKind) return;
  const size_t m = *slot;
  gl.monstername[m] = gl.zorbo_name;
  gl.monstermaxhp[m] = gl.zorbo_maxhp;
  gl.monsterhp[m] = gl.zorbo_hp;
  gl.monsterat[m] = gl.zorbo_attack;
  gl.monsterdf[m] = gl.zorbo_defence;
  gl.monsterexp[m] = 0;
  gl.monstergold[m] = 0;
  gl.sparepoint[m] = 0;
  gl.mercymod[m] = 0;
  gl.mercymax[m] = 999;
  boss::write_act_table(m);
}

void Joker::on_step() {
  core::Global& gl = core::g();
  const std::optional<size_t> m = monster_slot();
  // The stats are copied each step whether or not the slot is still active, so the Speedrunner
  // also sees the values of a beaten boss.
  if (Speedrunner* sr = eng::rt().first<Speedrunner>(); sr && m) {
    sr->zor_at = gl.monsterat[*m];
    sr->zor_df = gl.monsterdf[*m];
    sr->zor_hp = gl.monsterhp[*m];
    sr->zor_mhp = gl.monstermaxhp[*m];
  }
  if (m && gl.monster[*m] == 1) {
    gl.flag[core::flags::kSlotOutcome + *m] = 4;
    // The order of these three tests lets a phase flow on within one step. talk_start sets
    // `talked`, so talk_wait runs at once; if the talk ends there, `mnfight` is already at the
    // bullets and bullet_phase runs too. talk_wait zeroes `rtimer`, so the bullet phase counts its
    // frames from 1.
    if (gl.mnfight == battle::mnfight::kTalk && talked == 0) talk_start();
    if (talked == 1 && gl.mnfight == battle::mnfight::kTalk) talk_wait();
    if (gl.mnfight == battle::mnfight::kBullets && attacked == 0) bullet_phase();
  }
  if (gl.myfight == battle::myfight::kActAnswer) act_results();
  if (burstnoise == 1) {
    // `burstnoise` is a request that others raise. However often it is raised before this step,
    // the sound plays once, and stopping it first restarts it instead of layering it.
    core::snd_stop(boss::kSndBombBurst);
    core::snd_play(boss::kSndBombBurst);
    burstnoise = 0;
  }
}

void Joker::fields(eng::FieldSink& f) const {
  // The base class hands over its own fields first, then come the ones added here.
  MonsterParent::fields(f);
  f("jturn", jturn);
  f("jattack", jattack);
  f("turns", turns);
  f("chaosdance", chaosdance);
  f("pirouette", pirouette);
  f("pirouettecounter", pirouettecounter);
  f("hypnosiscounter", hypnosiscounter);
  f("pfactor", pfactor);
  f("reminvc", reminvc);
  f("remmaxhp", remmaxhp);
  f("talktimer", talktimer);
  f("talkmax", talkmax);
  f("rtimer", rtimer);
  f("mytarget", mytarget);
  f("actcon", actcon);
  f("burstnoise", burstnoise);
  f("beepnoise", beepnoise);
  // Ids of other instances go through `handle`, apart from the plain values above.
  f.handle("body", body);
  f.handle("myblcon", myblcon);
  f.handle("battlewriter", battlewriter);
  spawned_fields(f);
}

}  // namespace boss
