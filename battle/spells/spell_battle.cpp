/*
 * Carries out one chosen action as the casting hero. spell_battle stores the spell, caster and
 * target on the hero, then looks the id up among the spells, the powers and the items, in that
 * order, and runs the match. The sword strikes at once through damage_enemy, while the axe and the
 * powers hand their damage to an animation that deals it on landing. The wait before the next
 * action is left in spelldelay, which SpellPhase counts against: it starts at 10 and the action
 * may replace it with its own.
 */
#include "battle/spells/spell_battle.h"

#include <algorithm>
#include <cmath>

#include "battle/base/dmg_writer.h"
#include "battle/base/families.h"
#include "battle/combat/enemy_damage.h"
#include "battle/combat/party_rules.h"
#include "battle/combat/targeting.h"
#include "battle/effects/basic_attack.h"
#include "battle/heroes/hero_parent.h"
#include "battle/spells/heal_item_spell.h"
#include "battle/spells/pacify_spell.h"
#include "battle/spells/rude_buster.h"
#include "battle/spells/spell_anim.h"
#include "battle/spells/spell_ids.h"
#include "core/colours.h"
#include "core/flags.h"
#include "core/globals.h"
#include "engine/runtime.h"
#include "engine/sprite.h"
#include "engine/system.h"

namespace battle {
namespace {

constexpr double kFirstDelay = 10;
constexpr double kSwordDelay = 30, kPacifyDelay = 20, kSpareDelay = 0;
constexpr double kAxeCancelledDelay = 30, kAxeDelay = 70, kHealDelay = 15;
constexpr double kNumberDelay = 8;
constexpr double kPacified = 3, kSparedMark = 2;
constexpr double kMerciful = 100;

// No range check here: the slot has to be a valid, non-negative index already.
size_t at(double slot) { return static_cast<size_t>(slot); }

// The spell's target moved on when its monster is gone; true when the action goes ahead.
bool aim(HeroParent& self) {
  // spell_battle clears cancelattack for each action, so a 1 here comes from this retarget and
  // means no blow.
  if (core::at_or(core::g().monster, self.star, 0) == 0) retarget_spell(self);
  return self.cancelattack != 1;
}

// Damage to a monster never heals it, and a monster marked to be missed takes none.
double blow(double formula, double star) {
  if (core::at_or(core::g().automiss, star, 0) == 1) return 0;
  return std::max(formula, 0.0);
}

void sword(HeroParent& self) {
  core::Global& gl = core::g();
  if (!aim(self)) return;
  const size_t s = at(self.star), me = at(self.caster);
  // Attack 10 against defence 5 gives ceil(100 - 15) = 85; defence 40 gives -20, which blow raises
  // to 0.
  self.damage = blow(std::ceil(gl.battleat[me] * 10 - 3 * gl.monsterdf[s]), self.star);
  self.dm = static_cast<double>(damage_enemy(self.caster, self.star, self.damage));
  if (auto* number = eng::rt().find_as<DmgWriter>(static_cast<eng::Id>(self.dm))) number->delay = kNumberDelay;
  BasicAttack* slash = eng::rt().create<BasicAttack>(gl.monsterx[s] + eng::random(6), gl.monstery[s] + eng::random(6));
  slash->sprite_index = eng::sprite_find("spr_attack_mash1");
  gl.spelldelay = kSwordDelay;
}

void heal_prayer(HeroParent& self) {
  // At magic 7 this is 35 for one target, against 28 from double_heal for everyone.
  self.healnum = core::g().battlemag[at(self.caster)] * 5;
  healitemspell(self, self.healnum);
  core::g().spelldelay = kHealDelay;
}

void double_heal(HeroParent& self) {
  self.healnum = core::g().battlemag[at(self.caster)] * 4;
  healallitemspell(self.healnum);
  core::g().spelldelay = kHealDelay;
}

struct Axe {
  double mag, at, df;  // factors of the formula
  double red;
};

void axe(HeroParent& self, const Axe& a) {
  core::Global& gl = core::g();
  const bool go = aim(self);
  // Set before the check so that a cancelled axe still waits 30; a thrown one gets 70, as its blow
  // lands only after the cast and the flight.
  gl.spelldelay = kAxeCancelledDelay;
  if (!go) return;
  gl.spelldelay = kAxeDelay;
  const size_t s = at(self.star), me = at(self.caster);
  // Magic 4, attack 10 and defence 5 give 20 + 110 - 15 = 115 for the plain axe. The red one's
  // extra 90 is added by the bolt on arrival, not here.
  self.damage = blow(std::ceil(gl.battlemag[me] * a.mag + gl.battleat[me] * a.at - a.df * gl.monsterdf[s]), self.star);
  const eng::Instance* w = eng::rt().first<HeroWenda>();
  // With no Wenda actor the cast starts from the hero itself.
  const eng::Instance& from = w ? *w : static_cast<const eng::Instance&>(self);
  auto* cast = eng::rt().create<RudeBusterAnim>(from.x, from.y);
  cast->damage = self.damage;
  cast->star = self.star;
  cast->caster = self.caster;
  cast->target = gl.monsterinstance[s];
  cast->red = a.red;
}

// The monster leaves the battle spared (mark 2) or pacified (mark 3): its spare effect, once
// for each boss in triple mode, then its defeat.
void let_go(double star, double mark) {
  core::Global& gl = core::g();
  eng::Runtime& r = eng::rt();
  auto* m = r.find_as<MonsterParent>(gl.monsterinstance[at(star)]);
  if (!m) return;
  // Marked before the event and monsterdefeat run, so both find the outcome already set. The flag
  // is indexed by the monster's own myself, not by star.
  gl.flag[core::flags::kSlotOutcome + static_cast<size_t>(m->myself)] = mark;
  const eng::ClassInfo* joker = r.find_class("Joker");
  if (gl.triple_zorbo == 1 && joker) r.with(*joker, [](eng::Instance& j) { j.on_user(monster_event::kEnd); });
  else m->on_user(monster_event::kEnd);
  monsterdefeat(*m);
}

void tint(double star, double colour) {
  auto* p = eng::rt().create<PacifySpell>(0, 0);
  p->target = core::g().monsterinstance[at(star)];
  p->fail = 1;
  p->flashcolor = colour;
}

void pacify(HeroParent& self) {
  core::Global& gl = core::g();
  retarget_spell(self);
  // Unlike aim, this action always retargets and then checks the slot itself, so with no live
  // monster nothing follows but the wait.
  if (core::at_or(gl.monster, self.star, 0) == 1) {
    if (gl.monsterstatus[at(self.star)] == 1) let_go(self.star, kPacified);
    else tint(self.star, core::colours::kBlue);
  }
  gl.spelldelay = kPacifyDelay;
}

void spare(HeroParent& self) {
  core::Global& gl = core::g();
  retarget_spell(self);
  if (core::at_or(gl.monster, self.star, 0) == 1) {
    const size_t s = at(self.star);
    if (gl.mercymod[s] >= kMerciful) {
      let_go(self.star, kSparedMark);
    } else {
      // Comes after the test, so what this SPARE adds can only count for a later one.
      mercyadd(self.star, gl.sparepoint[s]);
      tint(self.star, core::colours::kYellow);
    }
  }
  gl.spelldelay = kSpareDelay;
}

// The fun-mode powers: a random blow that their animation deals when it lands.
enum class Place { kOrigin, kWenda, kOberin, kUnderTarget };
struct Power {
  double id, low, high;
  const char* anim;
  Place place;
  double delay;
};
constexpr Power kPowers[] = {
    {95, 175, 225, "TntAnim", Place::kOrigin, 190},         {96, 110, 160, "OberinYeetAnim", Place::kOrigin, 75},
    {97, 90, 150, "DogSpellAnim", Place::kUnderTarget, 75}, {98, 50, 200, "WendaHammerAnim", Place::kWenda, 30},
    {99, 200, 300, "OberinGunAnim", Place::kOberin, 40},
};

void power(HeroParent& self, const Power& p) {
  core::Global& gl = core::g();
  eng::Runtime& r = eng::rt();
  if (!aim(self)) return;
  const size_t s = at(self.star);
  // Rolled when cast, not on landing: id 95 carries 175 to 225 into its animation.
  self.damage = blow(static_cast<double>(eng::irandom_range(static_cast<int64_t>(p.low), static_cast<int64_t>(p.high))),
                     self.star);
  double x = 0, y = 0;
  const eng::Instance* who = nullptr;
  if (p.place == Place::kWenda) who = r.first<HeroWenda>();
  if (p.place == Place::kOberin) who = r.first<HeroOberin>();
  if (who) {
    x = who->x;
    y = who->y;
  }
  const eng::ClassInfo* cls = r.find_class(p.anim);
  // The is_a test is what makes the static_cast below valid; a class of the right name but another
  // base falls back to the immediate blow.
  eng::Instance* made = cls && cls->is_a(SpellAnim::static_class()) ? r.create(*cls, x, y) : nullptr;
  if (!made) {
    // No animation to carry the blow: it lands now.
    self.dm = static_cast<double>(damage_enemy(self.caster, self.star, self.damage));
  } else {
    auto* anim = static_cast<SpellAnim*>(made);
    anim->star = self.star;
    anim->damage = self.damage;
    anim->caster = self.caster;
    anim->target = gl.monsterinstance[s];
    // Only y follows the target; x stays 0.
    if (p.place == Place::kUnderTarget)
      if (const eng::Instance* t = r.find(anim->target)) anim->y = t->y + 25;
  }
  gl.spelldelay = p.delay;
}

// Items: how much they heal, and whom.
enum class Reach { kNone, kOne, kAll };
struct ItemUse {
  double item;
  Reach reach;
  double amount;
  double (*amount_for)(double star);  // replaces `amount` when given
};

double revive_mint(double star) {
  const core::Global& gl = core::g();
  const int h = hero_in(star);
  // HP -30 with a maximum of 100 gives 130.
  if (!h) return 0;
  // A downed hero gets back its missing HP below 0 too, so it returns at full HP.
  if (gl.hp[h] <= 0) return std::ceil(gl.maxhp[h]) - gl.hp[h];
  // Standing heroes get half, rounded up: 125 gives 63.
  return std::ceil(gl.maxhp[h] / 2);
}

double by_hero(double star, double tarn, double wenda, double oberin) {
  // Indexed by hero number, so hero_in has to stay within 0 to 3; the 0 entry makes an empty slot
  // heal nothing.
  const double per[] = {0, tarn, wenda, oberin};
  return per[hero_in(star)];
}
double heart_donut(double star) { return by_hero(star, 10, 90, 60); }
double diamond_chocolate(double star) { return by_hero(star, 80, 30, 30); }

const ItemUse kItems[] = {
    {1, Reach::kOne, 40, nullptr},     {2, Reach::kOne, 0, revive_mint},        {5, Reach::kOne, 20, nullptr},
    {6, Reach::kAll, 160, nullptr},    {7, Reach::kAll, 80, nullptr},           {8, Reach::kOne, 70, nullptr},
    {9, Reach::kOne, 50, nullptr},     {10, Reach::kOne, 4, nullptr},           {11, Reach::kAll, 30, nullptr},
    {12, Reach::kOne, 0, heart_donut}, {13, Reach::kOne, 0, diamond_chocolate}, {14, Reach::kOne, 500, nullptr},
    {15, Reach::kOne, 60, nullptr},
};

// Numbers 3 and 4 have no entry, so they fall out of the loop and heal nothing.
void item(HeroParent& self, double item) {
  for (const ItemUse& use : kItems) {
    if (use.item != item) continue;
    const double amount = use.amount_for ? use.amount_for(self.star) : use.amount;
    if (use.reach == Reach::kOne) healitemspell(self, amount);
    else healallitemspell(amount);
    return;
  }
}

struct Spell {
  double id;
  void (*run)(HeroParent& self);
};
const Spell kSpells[] = {
    {kSwordId, sword},
    {kHealPrayerId, heal_prayer},
    {kPacifyId, pacify},
    {kAxeId,
     [](HeroParent& self) {
       axe(self, {5, 11, 3, 0});
     }},
    {kRedAxeId,
     [](HeroParent& self) {
       axe(self, {6, 13, 6, 1});
     }},
    {kDoubleHealId, double_heal},
    {kSpareId, spare},
};

}  // namespace

void spell_battle(HeroParent& self, double id, double caster) {
  core::Global& gl = core::g();
  gl.spelldelay = kFirstDelay;
  self.spell = id;
  self.caster = caster;
  // star is a monster slot for attacks but a party slot for items, where it goes to hero_in.
  self.star = core::at_or(gl.chartarget, caster, 0);
  self.cancelattack = 0;
  for (const Spell& sp : kSpells)
    if (sp.id == id) return sp.run(self);
  for (const Power& p : kPowers)
    if (p.id == id) return power(self, p);
  // Id 206 becomes item 6, healing everyone by 160. An id that matches nothing leaves just the
  // first delay.
  if (id > kItemBase) item(self, id - kItemBase);
}

}  // namespace battle
