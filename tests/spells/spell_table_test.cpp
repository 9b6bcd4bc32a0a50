// Every spell, SPARE and item id run as its caster, against the numbers of its table.
#include <cmath>
#include <string>
#include <vector>

#include "battle/base/dmg_writer.h"
#include "battle/effects/basic_attack.h"
#include "battle/effects/heal_anim.h"
#include "battle/spells/pacify_spell.h"
#include "battle/spells/rude_buster.h"
#include "battle/spells/spell_anim.h"
#include "battle/spells/spell_battle.h"
#include "engine/gfx.h"
#include "tests/spells/fixture.h"

namespace {

using battle::DmgWriter;

// Gathers pointers to the live damage numbers in the order the runtime visits them. They stay
// owned by the runtime, so use them before the next frame or SetUp, either of which may end the
// instances.
std::vector<DmgWriter*> numbers() {
  std::vector<DmgWriter*> v;
  eng::rt().with<DmgWriter>([&](DmgWriter& d) { v.push_back(&d); });
  return v;
}

// Reads everything straight after the call, with no frame run in between. That separates a blow
// dealt inside spell_battle from one handed to a cast that still has to land.
TEST_F(Spells, DamageSpellsDealTheirFormulaAndSetTheirWait) {
  // Tarn (slot 0): AT 10, MAG 1; Wenda (slot 1): AT 12, MAG 4. The monster's defence is 5.
  struct Case {
    double id;
    int caster;
    double damage;
    double delay;
    bool at_once;
    double red;
  };
  // The 15 taken off for ids 1 and 4 is three times the defence of 5, and the 30 for id 5 is six
  // times. A change to AT or MAG in the fixture's SetUp moves these totals.
  const Case cases[] = {
      {1, 0, 85, 30, true, 0},    // ceil(10 * 10 - 15)
      {4, 1, 137, 70, false, 0},  // ceil(4 * 5 + 12 * 11 - 15), carried by the cast
      {5, 1, 150, 70, false, 1},  // ceil(4 * 6 + 12 * 13 - 30)
  };
  for (const Case& c : cases) {
    // Each row starts over, because instances left from the row before would add to the counts
    // below. The monster has to come after this call, which destroys all instances and resets the
    // globals.
    SetUp();
    core::Global& gl = core::g();
    monster(0, 1000);
    battle::spell_battle(*actor(c.caster), c.id, c.caster);
    EXPECT_EQ(gl.spelldelay, c.delay) << c.id;
    EXPECT_EQ(actor(c.caster)->damage, c.damage) << c.id;
    if (c.at_once) {
      EXPECT_EQ(gl.monsterhp[0], 1000 - c.damage) << c.id;
      ASSERT_EQ(numbers().size(), 1u);
      EXPECT_EQ(numbers()[0]->delay, 8);
      EXPECT_EQ(numbers()[0]->type, 0) << "Tarn's colour";
      EXPECT_EQ(count<battle::BasicAttack>(), 1);
    } else {
      // The monster is still at full HP because no frame has run. The 137 or 150 waits in the
      // cast's damage field.
      EXPECT_EQ(gl.monsterhp[0], 1000) << c.id;
      auto* cast = first<battle::RudeBusterAnim>();
      ASSERT_TRUE(cast) << c.id;
      EXPECT_EQ(cast->damage, c.damage);
      EXPECT_EQ(cast->red, c.red);
      EXPECT_EQ(cast->target, gl.monsterinstance[0]);
      EXPECT_EQ(cast->x, actor(1)->x) << "made where Wenda stands";
      EXPECT_FALSE(actor(1)->visible) << "Wenda is hidden by her cast";
    }
  }
}

// The blow is random, so each power is run 20 times against inclusive bounds. The monster's 1000
// HP is well above the highest blow of 300, so the HP lost equals the whole blow.
TEST_F(Spells, FunPowersDealARandomBlowInTheirRangeAndWaitTheirOwnTime) {
  struct Case {
    double id, low, high, delay;
  };
  const Case cases[] = {
      {95, 175, 225, 190}, {96, 110, 160, 75}, {97, 90, 150, 75}, {98, 50, 200, 30}, {99, 200, 300, 40}};
  for (const Case& c : cases) {
    for (int run = 0; run < 20; ++run) {
      SetUp();
      core::Global& gl = core::g();
      monster(0, 1000);
      battle::spell_battle(*actor(0), c.id, 0);
      EXPECT_EQ(gl.spelldelay, c.delay) << c.id;
      // The caster's damage field holds the rolled blow on either path. Which path is taken
      // depends on the animation classes registered in this process: SetUp does not undo a
      // registration, so one made by another test can still apply here.
      const double dealt = actor(0)->damage;
      // Without an animation class for the power the blow lands at once.
      if (const auto* anim = first<battle::SpellAnim>()) EXPECT_EQ(anim->damage, dealt) << c.id;
      else EXPECT_EQ(1000 - gl.monsterhp[0], dealt) << c.id;
      EXPECT_GE(dealt, c.low) << c.id;
      EXPECT_LE(dealt, c.high) << c.id;
      // A blow must be a whole number, since the same value is taken off HP and shown on screen.
      EXPECT_EQ(dealt, std::floor(dealt)) << c.id;
    }
  }
}

TEST_F(Spells, AMissedOrTooToughMonsterTakesNothingAndAGoneOneIsRetargetedOrCancels) {
  for (double id : {1.0, 4.0, 95.0}) {
    SetUp();
    core::Global& gl = core::g();
    monster(0, 1000);
    // The miss is set for the monster's slot, not for the caster, and it brings the sword, the axe
    // and a fun power alike down to 0.
    gl.automiss[0] = 1;
    battle::spell_battle(*actor(1), id, 1);
    EXPECT_EQ(actor(1)->damage, 0) << id;
  }
  // A defence above the formula gives 0, never a heal of the monster.
  for (double id : {1.0, 5.0}) {
    // With defence 500 the subtraction far outweighs the attack part. At three times the defence,
    // Wenda's sword would come to 120 - 1500, so without a floor at 0 the monster would gain HP.
    SetUp();
    monster(0, 1000, 500);
    battle::spell_battle(*actor(1), id, 1);
    EXPECT_EQ(actor(1)->damage, 0) << id;
    EXPECT_EQ(core::g().monsterhp[0], 1000) << id;
  }
  // The first monster is gone: the sword goes to the next live one.
  SetUp();
  core::Global& gl = core::g();
  monster(0, 1000);
  monster(1, 1000);
  // Only the slot's flag is cleared. The instance and its 1000 HP remain, so the flag alone says
  // that this monster is out of the fight.
  gl.monster[0] = 0;
  battle::spell_battle(*actor(0), 1, 0);
  EXPECT_EQ(actor(0)->star, 1);
  // Tarn's usual 85 off 1000, now taken from slot 1.
  EXPECT_EQ(gl.monsterhp[1], 915);
  // None left: nothing is dealt or made; the axe still waits its short time.
  for (double id : {1.0, 4.0, 95.0, 99.0}) {
    // SetUp leaves no monster behind, so the search for a target runs out. It ends with star at 3
    // and cancelattack at 1, the same pair spelltext gives when nobody is left.
    SetUp();
    battle::spell_battle(*actor(1), id, 1);
    EXPECT_EQ(actor(1)->cancelattack, 1) << id;
    EXPECT_EQ(actor(1)->star, 3) << id;
    // These are shorter than the waits of a real hit: the axe drops from 70 to 30, and id 95 from
    // 190 to 10.
    EXPECT_EQ(core::g().spelldelay, id == 4 ? 30 : 10) << id;
    EXPECT_TRUE(numbers().empty()) << id;
    EXPECT_EQ(count<battle::RudeBusterAnim>(), 0) << id;
  }
}

TEST_F(Spells, HealsGiveTheirAmountShowItAndStackTheNumbers) {
  // Heroes: Tarn 90 max, Wenda 110 max, Oberin 70 max; Oberin's MAG is 11.
  struct Case {
    double id;
    int target;
    double hp_before;
    double shown;  // the number: the amount given
    double hp_after;
    bool full;  // the full-HP label
  };
  // The number shows the amount given, while HP stops at the maximum: id 214 shows 500 and leaves
  // Wenda at 110. For a downed hero id 202 gives whatever reaches the maximum, so -45 of 90 needs
  // 135.
  const Case cases[] = {
      {2, 0, 20, 55, 75, false},                                  // 11 * 5
      {2, 0, 90, 55, 90, true},                                   // at full HP: still the amount, with the label
      {201, 0, 20, 40, 60, false},  {202, 0, 20, 45, 65, false},  // half of 90
      {202, 0, -45, 135, 90, true},                               // a downed hero comes back at full HP
      {202, 1, 0, 110, 110, true},                                // at 0 HP a hero is down too
      {205, 0, 20, 20, 40, false},  {208, 0, 10, 70, 80, false},
      {209, 0, 10, 50, 60, false},  {210, 0, 10, 4, 14, false},
      {212, 0, 10, 10, 20, false},  // by hero: Tarn 10, Wenda 90, Oberin 60
      {212, 1, 10, 90, 100, false}, {212, 2, 5, 60, 65, false},
      {213, 0, 5, 80, 85, false},  // by hero: Tarn 80, the others 30
      {213, 1, 5, 30, 35, false},   {213, 2, 5, 30, 35, false},
      {214, 1, 5, 500, 110, true},  {215, 2, 5, 60, 65, false},
  };
  for (const Case& c : cases) {
    SetUp();
    core::Global& gl = core::g();
    const int hero = c.target + 1;
    // HP is indexed by character number, which starts at 1, while targets are slots starting at 0.
    // Slot 0 is therefore hp[1].
    gl.hp[hero] = c.hp_before;
    // The target is stored under the caster's slot, here Oberin's slot 2, and holds the slot of
    // the hero to heal.
    gl.chartarget[2] = c.target;
    battle::spell_battle(*actor(2), c.id, 2);
    const std::string what = std::to_string(static_cast<int>(c.id)) + " on slot " + std::to_string(c.target);
    EXPECT_EQ(gl.hp[hero], c.hp_after) << what;
    EXPECT_EQ(gl.spelldelay, 15) << what;
    ASSERT_EQ(numbers().size(), 1u) << what;
    const DmgWriter& n = *numbers()[0];
    EXPECT_EQ(n.damage, c.shown) << what;
    EXPECT_EQ(n.type, DmgWriter::kHeal) << what;
    EXPECT_EQ(n.delay, 8) << what;
    EXPECT_EQ(n.specialmessage, c.full ? DmgWriter::kFullHp : DmgWriter::kNumber) << what;
    EXPECT_EQ(n.y, actor(c.target)->y + actor(c.target)->myheight - 24) << what;
    // tu counts the numbers standing over this hero, and a later one uses it to find its height.
    EXPECT_EQ(actor(c.target)->tu, 1) << what;
    EXPECT_EQ(count<battle::HealAnim>(), 1) << what;
  }
}

TEST_F(Spells, PartyHealsReachEveryHero) {
  struct Case {
    double id, amount, delay;
  };
  const Case cases[] = {{6, 44, 15}, {206, 160, 20}, {207, 80, 20}, {211, 30, 20}};  // 6: Oberin's MAG 11 * 4
  for (const Case& c : cases) {
    SetUp();
    core::Global& gl = core::g();
    // Entry 0 belongs to no hero. Tarn and Wenda start low enough to show both a plain gain (10 +
    // 44 = 54) and a capped one (10 + 160 stops at 90 and 110). Oberin is down at -20 and still
    // gets a number with the plain amount.
    gl.hp = {0, 10, 10, -20};
    battle::spell_battle(*actor(2), c.id, 2);
    EXPECT_EQ(gl.spelldelay, c.delay) << c.id;
    EXPECT_EQ(gl.hp[1], std::min(10 + c.amount, 90.0)) << c.id;
    EXPECT_EQ(gl.hp[2], std::min(10 + c.amount, 110.0)) << c.id;
    EXPECT_EQ(numbers().size(), 3u) << c.id;
    for (DmgWriter* n : numbers()) EXPECT_EQ(n->damage, c.amount) << c.id;
    EXPECT_EQ(count<battle::HealAnim>(), 3) << c.id;
  }
}

TEST_F(Spells, ItemsWithoutEffectOnlyWait) {
  // Ids 200 and 216 lie just outside the healing items, and 203 and 204 are items whose message
  // says nothing happened. Tarn's 20 of 90 HP leaves room for a stray heal to show.
  for (double id : {200.0, 203.0, 204.0, 216.0}) {
    SetUp();
    core::Global& gl = core::g();
    gl.hp[1] = 20;
    battle::spell_battle(*actor(0), id, 0);
    EXPECT_EQ(gl.spelldelay, 10) << id;
    EXPECT_EQ(gl.hp[1], 20) << id;
    EXPECT_TRUE(numbers().empty()) << id;
  }
}

// Two casters heal Tarn with no frame between, so the first number is still there when the second
// is placed. A smaller y is higher on screen, hence first minus second.
TEST_F(Spells, NumbersOverOneHeroStackTwentyPixelsHigher) {
  core::Global& gl = core::g();
  gl.hp[1] = 10;
  battle::spell_battle(*actor(1), 201, 1);
  battle::spell_battle(*actor(2), 201, 2);
  auto n = numbers();
  ASSERT_EQ(n.size(), 2u);
  EXPECT_EQ(n[0]->y - n[1]->y, 20);
  EXPECT_EQ(actor(0)->tu, 2);
}

// Pacify goes by tiredness alone and SPARE by mercy alone: full mercy does not help the one, nor
// tiredness the other. A failed SPARE adds the monster's own points, so 40 + 25 gives 65, and with
// 0 points mercy stays at 40.
TEST_F(Spells, PacifyAndSpareTakeATiredOrMercifulMonsterAndTintTheOthers) {
  struct Case {
    const char* name;
    double id;
    double tired, mercy, sparepoint;
    bool leaves;
    double mark;  // flag 51 + slot
    double tint;  // colour of the failure tint; 0 none
    double mercy_after;
    double delay;
  };
  const Case cases[] = {
      {"pacify, tired", 3, 1, 0, 0, true, 3, 0, 0, 20},
      {"pacify, awake", 3, 0, 0, 0, false, 0, core::colours::kBlue, 0, 20},
      {"pacify, awake and merciful", 3, 0, 100, 0, false, 0, core::colours::kBlue, 100, 20},
      {"spare, merciful", 100, 0, 100, 0, true, 2, 0, 100, 0},
      {"spare, not yet", 100, 0, 40, 25, false, 0, core::colours::kYellow, 65, 0},
      {"spare, the boss gives no points", 100, 1, 40, 0, false, 0, core::colours::kYellow, 40, 0},
  };
  for (const Case& c : cases) {
    SetUp();
    core::Global& gl = core::g();
    SpellTarget* m = monster(0, 100);
    gl.monsterstatus[0] = c.tired;
    gl.mercymod[0] = c.mercy;
    gl.sparepoint[0] = c.sparepoint;
    battle::spell_battle(*actor(2), c.id, 2);
    EXPECT_EQ(gl.monster[0] == 0, c.leaves) << c.name;
    // The count is read before any frame runs, while the pointer to a monster that has just left
    // can still be used.
    EXPECT_EQ(m->spared, c.leaves ? 1 : 0) << c.name;
    EXPECT_EQ(gl.flag[51], c.mark) << c.name;
    EXPECT_EQ(gl.mercymod[0], c.mercy_after) << c.name;
    EXPECT_EQ(gl.spelldelay, c.delay) << c.name;
    auto* tint = first<battle::PacifySpell>();
    EXPECT_EQ(tint != nullptr, c.tint != 0) << c.name;
    if (tint) {
      EXPECT_EQ(tint->flashcolor, c.tint) << c.name;
      EXPECT_EQ(tint->fail, 1) << c.name;
      EXPECT_EQ(tint->target, m->id) << c.name;
    }
  }
}

TEST_F(Spells, PacifyAndSpareGoOnToTheNextMonsterAndDoNothingWithNoneLeft) {
  core::Global& gl = core::g();
  monster(1, 100);
  gl.monsterstatus[1] = 1;
  battle::spell_battle(*actor(2), 3, 2);  // aimed at the empty first slot
  EXPECT_EQ(gl.monster[1], 0);
  // Slot 1 is marked in flag 51 + 1, with the 3 that pacify leaves.
  EXPECT_EQ(gl.flag[52], 3);
  SetUp();
  for (double id : {3.0, 100.0}) {
    battle::spell_battle(*actor(2), id, 2);
    EXPECT_EQ(count<battle::PacifySpell>(), 0) << id;
  }
}

// Seventeen frames are recorded: eight toward the colour, eight back, and a last one that restores
// plain white and ends the tint.
TEST_F(Spells, TheFailureTintGoesTowardItsColourForEightFramesAndBackForEight) {
  SpellTarget* m = monster(0, 100);
  auto* tint = eng::rt().create<battle::PacifySpell>(0, 0);
  tint->target = m->id;
  tint->fail = 1;
  std::vector<uint32_t> blends;
  for (int f = 0; f < 17; ++f) {
    frames(1);
    blends.push_back(m->image_blend);
  }
  // Red is the low byte, so 0xFF0000 is blue and the fade shows as falling red. The first frame
  // goes 12 % of the way, taking red from 255 to about 224.
  EXPECT_EQ(blends[0], eng::merge_colour(0xFFFFFF, 0xFF0000, 0.12));
  for (int f = 1; f < 8; ++f) EXPECT_LT(blends[f] & 0xFF, blends[f - 1] & 0xFF) << "red fades, frame " << f;
  for (int f = 9; f < 16; ++f) EXPECT_GT(blends[f] & 0xFF, blends[f - 1] & 0xFF) << "and comes back, frame " << f;
  EXPECT_EQ(blends[8], eng::merge_colour(blends[7], 0xFFFFFF, 0.16));
  EXPECT_EQ(blends[16], 0xFFFFFFu);
  EXPECT_EQ(count<battle::PacifySpell>(), 0);
  // A target that is gone ends the tint at once.
  auto* lost = eng::rt().create<battle::PacifySpell>(0, 0);
  // No target is set, so the lookup finds no monster.
  lost->fail = 1;
  frames(1);
  EXPECT_EQ(count<battle::PacifySpell>(), 0);
}

}  // namespace
