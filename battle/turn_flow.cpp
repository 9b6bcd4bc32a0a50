/*
 * Moves a battle from one stage to the next through the shared turn, action and fight state.
 * endturn closes the choosing and leads to the act answers or to attackphase, which runs the
 * spells first and the attack bar when called again. mnendturn lets downed heroes recover and
 * resets the choices for a new turn, going straight to endturn when no hero can choose.
 * attackphase and mnendturn turn to wincombat once no monster is left, and endcombat takes the
 * battle down.
 */
#include "battle/turn_flow.h"

#include <cmath>

#include "battle/base/dmg_writer.h"
#include "battle/base/encounter_setup.h"
#include "battle/base/families.h"
#include "battle/base/phases.h"
#include "battle/battle_controller.h"
#include "battle/combat/enemy_damage.h"
#include "battle/combat/party_rules.h"
#include "battle/end_battle.h"
#include "battle/heroes/hero_parent.h"
#include "core/effects/panner.h"
#include "core/field/caterpillar_chara.h"
#include "core/field/main_chara.h"
#include "core/flags.h"
#include "core/globals.h"
#include "core/text/small_face.h"
#include "core/text/writer.h"
#include "engine/runtime.h"

namespace battle {
namespace {

void fill_item_columns(BattleController& c) {
  const core::Global& gl = core::g();
  for (auto& column : c.tempitem)
    for (int k = 0; k < 12; ++k) column[k] = gl.item[k];
}

void destroy_by_name(const char* cls) {
  if (const eng::ClassInfo* c = eng::rt().find_class(cls)) eng::rt().destroy_all(*c);
}

bool automatic(double slot) {
  // charauto is indexed by hero number, not party slot, hence the step through char_.
  const core::Global& gl = core::g();
  return core::at_or(gl.charauto, core::at_or(gl.char_, slot, 0), 0) == 1;
}

}  // namespace

void battlecursor_memory_reset() {
  core::Global& gl = core::g();
  if (gl.flag[core::flags::kKeepCursors] == 0)
    for (auto& row : gl.bmenucoord) row.fill(0);
}

void endturn() {
  core::Global& gl = core::g();
  eng::Runtime& r = eng::rt();
  BattleController* c = r.first<BattleController>();
  if (c) {
    // The column of the current charturn becomes the real inventory; an index outside the columns
    // leaves it as it was.
    if (const auto* column = core::slot(c->tempitem, gl.charturn))
      for (int k = 0; k < 12; ++k) gl.item[k] = (*column)[k];
    fill_item_columns(*c);
  }
  r.destroy_all<text::Writer>();
  destroy_by_name("Face");
  r.destroy_all<text::SmallFace>();
  for (int i = 0; i < core::kParty; ++i) {
    const double hero = gl.char_[i];
    if (!automatic(i) || core::at_or(gl.hp, hero, 0) <= 0) continue;
    for (int m = 0; m < core::kMonsters; ++m)
      if (gl.monster[m] == 1) {
        gl.chartarget[i] = m;
        break;
      }
  }
  if (gl.acting[0] == 0) {
    if (c) attackphase(*c);
  } else {
    gl.charturn = 3;
    gl.myfight = myfight::kActAnswer;
  }
}

void attackphase(BattleController& self) {
  core::Global& gl = core::g();
  if (monsterpop() == 0) {
    wincombat();
    return;
  }
  gl.charturn = 3;
  bool casts = false;
  for (double a : gl.charaction) casts = casts || a == 2 || a == 4;
  // charaction still holds the casts on the second call, so myfight being kSpells is what lets the
  // bar start instead of another spell phase.
  if (casts && gl.myfight != myfight::kSpells) {
    gl.myfight = myfight::kSpells;
    eng::rt().create_by_name("SpellPhase", 0, 0);
  } else {
    gl.myfight = myfight::kAttackBar;
    eng::rt().create_by_name("AttackPress", self.xx + 2, self.yy + 365);
  }
}

void mnendturn(BattleController& self) {
  core::Global& gl = core::g();
  eng::Runtime& r = eng::rt();
  if (monsterpop() == 0) {
    wincombat();
    return;
  }
  battlecursor_memory_reset();
  gl.mnfight = gl.myfight = gl.bmenuno = gl.charturn = 0;
  for (int i = 0; i < core::kParty; ++i) {
    HeroParent* actor = r.find_as<HeroParent>(gl.charinstance[i]);
    if (actor) actor->tu = 0;
    // Downed heroes recover an eighth of their HP a turn, and stand again once above 0.
    const double h = gl.char_[i];
    // A missing HP entry reads as 1 and counts as standing; an empty slot is hero 0.
    if (h == 0 || core::at_or(gl.hp, h, 1) > 0 || gl.hard_mode != 0) continue;
    // Rounded up: a maximum of 90 gives 12. The heal comes before the actor check, so a hero
    // without an actor still recovers, just without the number.
    const double gained = heal(i, std::ceil(core::at_or(gl.maxhp, h, 0) / 8));
    if (!actor) continue;
    auto* popup = r.create<DmgWriter>(actor->x, actor->y + actor->myheight - 24);
    popup->delay = 1;
    popup->type = DmgWriter::kHeal;
    popup->damage = gained;
    if (core::at_or(gl.hp, h, 0) >= 1) popup->specialmessage = DmgWriter::kRevived;
  }
  // Nobody may choose: every slot is passed over.
  auto passes = [&](int i) { return gl.charmove[i] == 0 || automatic(i); };
  if (passes(0)) gl.charturn = 1;
  if (gl.charturn == 1 && passes(1)) gl.charturn = 2;
  // If slots 0 and 1 pass, charturn is 2 here; when slot 2 passes as well, endturn runs without a
  // choice.
  const bool nobody = gl.charturn == 2 && passes(2);
  for (int i = 0; i < core::kParty; ++i) {
    // Cleared before endturn may run: a charaction left at 2 would make attackphase start the
    // spells again.
    gl.acting[i] = gl.charspecial[i] = gl.targeted[i] = gl.charaction[i] = gl.faceaction[i] = 0;
    gl.temptension[i] = gl.tension;
  }
  r.with<MonsterParent>([](MonsterParent& m) { m.attacked = m.talked = m.acting = 0; });
  if (nobody) endturn();
  fill_item_columns(self);
}

void wincombat() {
  core::Global& gl = core::g();
  gl.myfight = myfight::kVictory;
  gl.mnfight = mnfight::kOver;
  if (BattleController* c = eng::rt().first<BattleController>()) c->victory = 1;
  // Finds nothing to do when the last monster is already gone; a win called earlier defeats the
  // ones left.
  for (int i = 0; i < core::kMonsters; ++i)
    if (gl.monster[i] == 1)
      if (auto* m = eng::rt().find_as<MonsterParent>(gl.monsterinstance[i])) monsterdefeat(*m);
}

void endcombat(BattleController& self) {
  core::Global& gl = core::g();
  // Any value but 0, 2 and 3 leaves the battle standing, controller included.
  if (gl.specialbattle != 0 && gl.specialbattle != 2 && gl.specialbattle != 3) return;
  eng::Runtime& r = eng::rt();
  gl.fighting = 0;
  if (gl.specialbattle == 2) {
    // The field actors take the places of the hero actors, and the view follows the leader.
    auto place = [&](eng::Instance& who, int slot) {
      // Has to happen while the hero actors exist; they are destroyed further down.
      if (const eng::Instance* actor = r.find(gl.charinstance[slot])) {
        who.x = actor->x;
        who.y = actor->y;
      }
      who.visible = true;
    };
    if (auto* leader = r.first<core::MainChara>()) {
      leader->cutscene = 1;
      place(*leader, 0);
      for (int k = 0; k < 2; ++k)
        if (auto* follower = r.find_as<core::CaterpillarChara>(gl.cinstance[k])) {
          // Followers 0 and 1 stand in for party slots 1 and 2.
          place(*follower, k + 1);
          core::caterpillar_interpolate(*follower);
        }
      core::pan_to_obj(self, leader->id, 30);
    }
  }
  r.create<EndBattle>(0, 0);
  r.destroy_all<MonsterParent>();
  r.destroy_all<BulletParent>();
  r.destroy_all<HeroParent>();
  r.destroy(&self);
}

}  // namespace battle
