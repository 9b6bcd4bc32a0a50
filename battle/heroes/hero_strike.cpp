// The hero actor's FIGHT strike (timer 1) and its cast (timer 4).
#include <cstddef>

#include "battle/base/dmg_writer.h"
#include "battle/base/encounter_setup.h"
#include "battle/base/families.h"
#include "battle/combat/enemy_damage.h"
#include "battle/combat/party_rules.h"
#include "battle/combat/targeting.h"
#include "battle/effects/basic_attack.h"
#include "battle/heroes/cast_hook.h"
#include "battle/heroes/hero_parent.h"
#include "battle/heroes/hero_sounds.h"
#include "core/effects/shake.h"
#include "core/flags.h"
#include "core/globals.h"
#include "core/sound.h"
#include "engine/mathx.h"
#include "engine/runtime.h"
#include "engine/sprite.h"
#include "engine/system.h"

namespace battle {
namespace {

constexpr double kBoss = 20;        // monstertype of the boss
constexpr double kNumberDelay = 8;  // the number waits for the slash
constexpr double kMissDelay = 2;

// The slash over the struck monster, in the hero's own picture when it has one.
void slash(const HeroLook& look, double x, double y, bool perfect) {
  // A look without a slash picture leaves the sprite, speed and last frame as BasicAttack set them
  // up.
  BasicAttack* s = eng::rt().create<BasicAttack>(x, y);
  if (look.slash) {
    s->sprite_index = eng::sprite_find(look.slash);
    s->image_speed = 0.5;
    s->maxindex = 4;
  }
  if (perfect) s->image_xscale = s->image_yscale = 2.5;
}

}  // namespace

// Lands one hero's blow: settles the target, creates the number, takes the damage off, then starts
// the monster's reaction and, at zero health, its defeat.
void HeroParent::strike() {
  core::Global& gl = core::g();
  const auto me = static_cast<size_t>(myself);
  gl.faceaction[me] = 0;
  // The cancel flag and the target are both read after this call, so a change it makes to either
  // one counts.
  retarget(*this, myself);
  if (cancelattack == 1) return;
  const double t = gl.chartarget[me];
  // The target is a double; this check keeps a value outside the monster slots from being used as
  // an index below.
  if (!core::slot(gl.monsterhp, t)) return;
  const auto s = static_cast<size_t>(t);
  eng::Runtime& r = eng::rt();

  // Each earlier hit counted in hittarget lifts the number by 20, so numbers stack: the first sits
  // at +20, the second at 0, the third at -20.
  DmgWriter* number = r.create<DmgWriter>(gl.monsterx[s], gl.monstery[s] + 20 - 20 * gl.hittarget[s]);
  const eng::Id number_id = number->id;
  number->type = char_ - 1;
  number->delay = kNumberDelay;
  // With attack 10, points 150 and defence 5 this is 75 - 15 = 60. Strong defence can push it
  // below zero, which is clamped to 0 and treated as a miss.
  damage = eng::round_half(gl.battleat[me] * points / 20 - 3 * gl.monsterdf[s]);
  if (damage < 0) damage = 0;
  MonsterParent* monster = r.find_as<MonsterParent>(gl.monsterinstance[s]);
  if (damage == 0) {
    number->delay = kMissDelay;
    if (monster && monster->hurttimer <= 15 && monster->candodge == 1) {
      monster->dodgetimer = 0;
      monster->state = 4;
    }
  }
  number->damage = damage;
  dm = static_cast<double>(number_id);
  gl.hittarget[s] += 1;
  gl.monsterhp[s] -= damage;
  if (is_auto_wenda == 1 && gl.monsterhp[s] <= 0) gl.flag[core::flags::kSlotOutcome + s] = kAutoKilled;

  if (damage > 0) {
    // A 150-point press passes 15 to tensionheal, or 10 when slot 0 holds the boss.
    tensionheal(eng::round_half(points / (gl.monstertype[0] == kBoss ? 15 : 10)));
    slash(*look, gl.monsterx[s] + eng::random(6), gl.monstery[s] + eng::random(6), points == kPerfect);
    if (look->heavy) {
      core::snd_play(kSndHeavyHit);
      r.create<core::Shake>(0, 0);
    }
    if (monster) {
      monster->shakex = 9;
      monster->state = 3;
      monster->hurttimer = 30;
      monster->hurtamt = damage;
    }
  }
  // The health is already reduced at this point, so this sees the result of the blow just struck.
  if (gl.monsterhp[s] <= 0 && monster) monsterdefeat(*monster);
}

// Runs the action stored in charspecial for this slot, skipped when monsterpop() is not positive.
// The actor goes back to idle either way, so it can't stay stuck in its casting pose.
void HeroParent::cast() {
  core::Global& gl = core::g();
  const auto me = static_cast<size_t>(myself);
  gl.faceaction[me] = 0;
  if (monsterpop() > 0) run_spell_battle(*this, gl.charspecial[me], myself);
  state = kIdle;
  attacktimer = 0;
}

}  // namespace battle
