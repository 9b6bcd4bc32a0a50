// Bullets on the heroes: defence, defending, knock-down, invulnerability and the loss.
#include <vector>

#include "battle/base/dmg_writer.h"
#include "battle/combat/hero_damage.h"
#include "battle/soul/heart.h"
#include "core/effects/shake.h"
#include "engine/sprite.h"
#include "tests/combat/fixture.h"

namespace {

using battle::DmgWriter;

// Pointers to live popups in the runtime's iteration order; they dangle once the instances are
// destroyed, so call it again after each SetUp.
std::vector<DmgWriter*> popups() {
  std::vector<DmgWriter*> out;
  eng::rt().with<DmgWriter>([&](DmgWriter& w) { out.push_back(&w); });
  return out;
}

// Defence comes off first, then the cut, then rounding up, with a floor of 1: 30 - 3 * 2 = 24, and
// defending makes it 2 * 24 / 3 = 16. A 5 against defence 2 would give -1 and still costs 1, as
// does a bullet of 0.
TEST_F(Combat, HitDamageTakesThreePerDefenceAndATwoThirdsCutWhenDefending) {
  struct Case {
    double damage, defence;
    bool defending;
    double taken;
  };
  const Case cases[] = {
      {30, 2, false, 24},   {30, 2, true, 16}, {5, 2, false, 1},
      {5, 2, true, 1},      {31, 2, true, 17},  // ceil(2 * 25 / 3)
      {10.5, 0, false, 11},                     // ceil of a fraction
      {0, 0, false, 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(battle::hit_damage(c.damage, c.defence, c.defending), c.taken)
        << c.damage << " vs " << c.defence << (c.defending ? " defending" : "");
}

TEST_F(Combat, AHitTakesHpShowsTheNumberUnderTheHeroAndStartsInvulnerability) {
  core::Global& gl = core::g();
  // Action 10 is defending, so the 24 left after defence becomes 16. Slot 1 keeps its HP in hp[2],
  // since hp is indexed from 1 and the other hero arrays from 0.
  gl.charaction[1] = 10;
  battle::damage_hero(*bullet(30, 1));
  EXPECT_EQ(gl.hp[2], 110 - 16);
  EXPECT_EQ(gl.inv, 40);
  EXPECT_EQ(actor(1)->hurt, 1);
  EXPECT_EQ(eng::rt().count<core::Shake>(), 1);
  auto p = popups();
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(p[0]->type, -1);
  EXPECT_EQ(p[0]->damage, 16);
  EXPECT_EQ(p[0]->x, 90);
  // The fixture puts actor 1 at (90, 150) with height 82, so the popup's y is 24 above the actor's
  // lower edge, at 208.
  EXPECT_EQ(p[0]->y, 150 + 82 - 24);
  EXPECT_EQ(gl.chardead[1], 0);
}

TEST_F(Combat, NothingHappensWhileTheSoulIsInvulnerable) {
  core::Global& gl = core::g();
  // Zero still counts as invulnerable; a hit needs inv below 0, which is why the fixture starts it
  // at -1.
  for (double inv : {0.0, 12.0}) {
    SetUp();
    gl.inv = inv;
    battle::damage_hero(*bullet(30, 0));
    battle::damage_all(*bullet(30, 3));
    EXPECT_EQ(gl.hp[1], 90) << inv;
    EXPECT_EQ(gl.inv, inv);
    EXPECT_FALSE(eng::rt().exists<core::Shake>());
    EXPECT_FALSE(eng::rt().exists<DmgWriter>());
  }
}

TEST_F(Combat, AKnockDownSetsMinusHalfTheMaximumAndShowsTheDownLabel) {
  core::Global& gl = core::g();
  gl.hp[1] = 10;
  battle::damage_hero(*bullet(30, 0));
  // 10 - 24 would leave -14, but a knock-down replaces the result with minus half of the maximum
  // 90.
  EXPECT_EQ(gl.hp[1], -45);
  EXPECT_EQ(gl.chardead[0], 1);
  EXPECT_EQ(gl.charmove[0], 0);
  EXPECT_EQ(gl.charcantarget[0], 0);
  auto p = popups();
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(p[0]->type, 4);
}

TEST_F(Combat, ABulletForADownedHeroMovesToATargetableOneAndLightsIt) {
  core::Global& gl = core::g();
  down(0, -45);
  // Leaves slot 2 as the sole candidate, so the outcome is fixed however the new target is picked.
  gl.charcantarget[1] = 0;
  actor(2)->darkify = 1;
  actor(2)->image_blend = 0x404040;
  PlainBullet* b = bullet(30, 0);
  battle::damage_hero(*b);
  EXPECT_EQ(b->target, 2);
  EXPECT_EQ(gl.targeted[2], 1);
  EXPECT_EQ(gl.hp[1], -45);
  EXPECT_EQ(gl.hp[3], 70 - 24);
  EXPECT_EQ(actor(2)->darkify, 0);
  EXPECT_EQ(actor(2)->image_blend, 0xFFFFFFu);
}

TEST_F(Combat, ABulletForADownedHeroWithNoOneToMoveToHurtsNobody) {
  core::Global& gl = core::g();
  down(0, -45);
  gl.charcantarget = {0, 0, 0};
  PlainBullet* b = bullet(30, 0);
  battle::damage_hero(*b);
  // 3 is the whole-party target value, yet here it means that no hero was found and no HP is
  // taken.
  EXPECT_EQ(b->target, 3);
  EXPECT_EQ(gl.hp, (core::Arr<double, 4>{0, -45, 110, 70}));
  EXPECT_FALSE(eng::rt().exists<DmgWriter>());
  EXPECT_EQ(eng::rt().pending_room(), -1);
}

TEST_F(Combat, AHeroTargetableWhileDownLosesAQuarterOfTheHit) {
  core::Global& gl = core::g();
  down(0, -45);
  gl.hp[2] = -45;  // may be targeted again, HP still below 0
  gl.charcantarget = {0, 1, 0};
  battle::damage_hero(*bullet(32, 0));  // 26 after defence: a quarter is 6.5
  // The quarter rounds up to 7 and comes off the current HP; a hero already below 0 is not set to
  // -55 again.
  EXPECT_EQ(gl.hp[2], -45 - 7);
  ASSERT_EQ(popups().size(), 1u);
  EXPECT_EQ(popups()[0]->type, 4);
}

TEST_F(Combat, OlderShownPopupsFadeAndTheSoulIsToldToSound) {
  eng::Runtime& r = eng::rt();
  DmgWriter* shown = r.create<DmgWriter>(0, 0);
  // A nonzero delaytimer marks this popup as already shown; the one below keeps its default and
  // must not be faded.
  shown->delaytimer = 1;
  DmgWriter* waiting = r.create<DmgWriter>(0, 0);
  battle::Heart* heart = r.create<battle::Heart>(300, 200);
  r.create<core::Shake>(0, 0);
  battle::damage_hero(*bullet(30, 0));
  EXPECT_EQ(shown->killactive, 1);
  EXPECT_EQ(waiting->killactive, 0);
  EXPECT_EQ(heart->dmgnoise, 1);
  EXPECT_EQ(r.count<core::Shake>(), 1);  // a running shake is not doubled
  // The hit's own popup comes last in the iteration and must escape the fade it causes in older
  // ones.
  EXPECT_EQ(popups().back()->killactive, 0);
}

TEST_F(Combat, AWholePartyBulletHitsEveryStandingHeroOnceThenStartsInvulnerability) {
  struct Case {
    const char* name;
    int downed;
    int defending;
    double hp1, hp2, hp3;
  };
  const Case cases[] = {
      {"all standing", -1, -1, 90 - 24, 110 - 24, 70 - 24},
      {"second down", 1, -1, 90 - 24, -55, 70 - 24},
      {"second defends", -1, 1, 90 - 24, 110 - 16, 70 - 24},
  };
  for (const Case& c : cases) {
    // Each case needs fresh HP and actors, and inv back at -1, or the previous case's 40 would
    // block the hit.
    SetUp();
    core::Global& gl = core::g();
    if (c.downed >= 0) down(c.downed, -55);
    if (c.defending >= 0) gl.charaction[c.defending] = 10;
    PlainBullet* b = bullet(30, 3);
    battle::damage_all(*b);
    EXPECT_EQ(gl.hp[1], c.hp1) << c.name;
    EXPECT_EQ(gl.hp[2], c.hp2) << c.name;
    EXPECT_EQ(gl.hp[3], c.hp3) << c.name;
    EXPECT_EQ(gl.inv, 40) << c.name;
    // The bullet must leave the call with its target and damage unchanged, even after hits on
    // several heroes.
    EXPECT_EQ(b->target, 3) << c.name;
    EXPECT_EQ(b->damage, 30) << c.name;
    // A downed hero is skipped entirely: HP stays at -55 and no popup appears, leaving two.
    EXPECT_EQ(popups().size(), c.downed >= 0 ? 2u : 3u) << c.name;
  }
}

TEST_F(Combat, InvulnerabilityLastsInvcTimesFortyFrames) {
  core::Global& gl = core::g();
  gl.invc = 2;
  battle::damage_hero(*bullet(30, 0));
  EXPECT_EQ(gl.inv, 80);
  gl.invc = 1;
  battle::damage_all(*bullet(30, 3));
  EXPECT_EQ(gl.inv, 80);  // still invulnerable: nothing
  // No frames run here, so the counter is ended by hand.
  gl.inv = -1;
  battle::damage_all(*bullet(30, 3));
  EXPECT_EQ(gl.inv, 40);
}

TEST_F(Combat, TheLastStandingHeroDownLosesTheBattleInThatFrame) {
  core::Global& gl = core::g();
  down(1, -55);
  down(2, -35);
  gl.hp[1] = 10;
  battle::damage_hero(*bullet(30, 0));
  eng::Runtime& r = eng::rt();
  // The room change is only queued by the hit; no frame has run yet.
  EXPECT_EQ(r.pending_room(), r.room_find("room_gameover"));
  const eng::Sprite* shot = eng::sprite_get(gl.screenshot);
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->width, 640);
  EXPECT_EQ(shot->height, 480);
  // The capture is a sprite, not an instance, so TearDown does not remove it, and a leftover would
  // upset the count of captures in the next test.
  eng::sprite_delete(gl.screenshot);
}

TEST_F(Combat, AWholePartyHitThatDownsEveryoneLosesOnce) {
  core::Global& gl = core::g();
  gl.hp = {0, 5, 5, 5};
  // Each hero would land at 5 - 24 = -19, so all three are knocked down to minus half their own
  // maximum within one call.
  battle::damage_all(*bullet(30, 3));
  EXPECT_EQ(gl.hp[1], -45);
  EXPECT_EQ(gl.hp[2], -55);
  EXPECT_EQ(gl.hp[3], -35);
  EXPECT_EQ(eng::rt().pending_room(), eng::rt().room_find("room_gameover"));
  int kept = 0;
  // Adds 1 for each sprite whose name begins with "capture"; a second loss in the same call would
  // keep a second picture.
  for (int i = 0; i < eng::sprite_count(); ++i) kept += eng::sprite_name(i).rfind("capture", 0) == 0;
  EXPECT_EQ(kept, 1);
  eng::sprite_delete(gl.screenshot);
}

TEST_F(Combat, TheBattleGoesOnWhileAHeroStands) {
  core::Global& gl = core::g();
  down(1, -55);
  gl.hp[1] = 10;
  battle::damage_hero(*bullet(30, 0));
  EXPECT_EQ(eng::rt().pending_room(), -1);
  // A negative handle means no picture was taken; slot 2 still stands after slots 0 and 1 are
  // down.
  EXPECT_LT(gl.screenshot, 0);
}

}  // namespace
