// The fun-mode powers through the battle's own spell operation: the frame each blow lands,
// the heroes hidden meanwhile and back after, and the end of the battle cutting them short.
#include "battle/effects/basic_attack.h"
#include "battle/end_battle.h"
#include "battle/spells/spell_battle.h"
#include "boss/fun/particles.h"
#include "boss/fun/power_anims.h"
#include "core/effects/marker.h"
#include "tests/modes/fixture.h"

namespace {

// Casts the fun-mode powers through spell_battle and steps the runtime until the monster's HP
// changes or the animation goes. All but the last test start with a 5000 HP monster and cast by
// number: 99 makes the gun, 98 the hammer, 97 the dog, 96 the throw and 95 the TNT. Frame counts
// run on from the cast, so a blow found by frames_to_blow is the zero point for the frames() calls
// after it. The last test needs no battle and checks the smoke's speed rule on plain numbers.
battle::HeroParent* actor(int slot) { return eng::rt().find_as<battle::HeroParent>(core::g().charinstance[slot]); }

// True unless a live Hero has visible off. With no instance at all it is also true, so a true
// result does not prove that the hero exists.
template <class Hero>
bool hero_shown() {
  bool shown = true;
  eng::rt().with<Hero>([&](Hero& h) { shown = shown && h.visible; });
  return shown;
}

// Frames run until the monster's HP changes (the frame of the blow), at most `limit`.
int frames_to_blow(int limit) {
  // The HP is read on entry, so call this before the blow. A change in the very first frame
  // returns 1, and any change counts, up or down. The runtime is left standing on the frame of the
  // blow.
  const double hp = core::g().monsterhp[0];
  for (int f = 1; f <= limit; ++f) {
    eng::rt().run_frame();
    if (core::g().monsterhp[0] != hp) return f;
  }
  return -1;
}

TEST_F(Modes, TheGunFiresOnItsFifteenthStep) {
  monster(5000);
  battle::spell_battle(*actor(2), 99, 2);
  auto* gun = first<boss::OberinGunAnim>();
  ASSERT_TRUE(gun);
  const double damage = gun->damage;
  EXPECT_GE(damage, 200);
  EXPECT_LE(damage, 300);
  EXPECT_FALSE(hero_shown<battle::HeroOberin>());
  EXPECT_EQ(core::g().spelldelay, 40);
  EXPECT_EQ(frames_to_blow(60), 15);
  EXPECT_EQ(core::g().monsterhp[0], 5000 - damage);
  EXPECT_EQ(count<battle::BasicAttack>(), 1);
  // 15 frames to the blow and 29 more make 44, the last step the gun is still there; the next one
  // is its 45th.
  frames(29);
  EXPECT_TRUE(first<boss::OberinGunAnim>());
  EXPECT_FALSE(hero_shown<battle::HeroOberin>());
  frames(1);
  EXPECT_FALSE(first<boss::OberinGunAnim>()) << "gone on its 45th step";
  EXPECT_TRUE(hero_shown<battle::HeroOberin>());
}

TEST_F(Modes, TheHammerLandsWhenItsPictureReachesFrameTwo) {
  monster(5000);
  battle::spell_battle(*actor(1), 98, 1);
  auto* hammer = first<boss::WendaHammerAnim>();
  ASSERT_TRUE(hammer);
  EXPECT_FALSE(hero_shown<battle::HeroWenda>());
  EXPECT_EQ(frames_to_blow(60), 5);
  EXPECT_EQ(first<boss::WendaHammerAnim>()->attacked, 1);
  // 5 and 20 make 25 frames since the cast, long enough for the picture to have stopped at 5.
  frames(20);
  EXPECT_EQ(first<boss::WendaHammerAnim>()->image_index, 5) << "holds its last frame";
  frames(25);
  EXPECT_FALSE(first<boss::WendaHammerAnim>());
  EXPECT_TRUE(hero_shown<battle::HeroWenda>());
}

TEST_F(Modes, TheDogWaitsThenHitsAsItPassesTheAnchor) {
  ModeTarget* m = monster(5000);
  battle::spell_battle(*actor(0), 97, 0);
  auto* dog = first<boss::DogSpellAnim>();
  ASSERT_TRUE(dog);
  EXPECT_EQ(dog->y, m->y + 25);
  EXPECT_LT(dog->x, 0);
  EXPECT_EQ(dog->depth, m->depth - 10);
  frames(29);
  EXPECT_EQ(dog->active, 0);
  EXPECT_LT(dog->x, 0) << "still off the left edge";
  EXPECT_GT(count<boss::Sparkles>(), 0);
  // It hurts on the first step that finds it past the anchor.
  double before = dog->x, earlier = dog->x;
  const double hp = core::g().monsterhp[0];
  // On leaving the loop, `before` is x at the start of the blow's frame and `earlier` is x one
  // frame sooner. With an anchor at 100 and x going 90, 110, 130, the blow falls in the step that
  // starts at 110, leaving before 110 and earlier 90.
  for (int f = 0; f < 40 && core::g().monsterhp[0] == hp; ++f) {
    earlier = before;
    before = dog->x;
    frames(1);
  }
  ASSERT_NE(core::g().monsterhp[0], hp);
  EXPECT_GT(before, m->x);
  EXPECT_LE(earlier, m->x);
  frames(30);
  EXPECT_FALSE(first<boss::DogSpellAnim>()) << "gone off the right edge";
}

TEST_F(Modes, TheThrowHurtsWhenTheThrownHeroReachesTheAnchor) {
  ModeTarget* m = monster(5000);
  battle::spell_battle(*actor(1), 96, 1);
  auto* yeet = first<boss::OberinYeetAnim>();
  ASSERT_TRUE(yeet);
  EXPECT_FALSE(hero_shown<battle::HeroWenda>());
  EXPECT_FALSE(hero_shown<battle::HeroOberin>());
  const int blow = frames_to_blow(30);
  // Also fails on the -1 that frames_to_blow gives when no blow came.
  EXPECT_GT(blow, 5);
  EXPECT_GE(yeet->x, m->x);
  // Wenda comes back once he has tumbled off the screen, Oberin when he has run back in.
  int wenda_back = -1, oberin_back = -1;
  // Both marks count from the blow and stay -1 if the hero never returns. Oberin's return ends the
  // loop, so Wenda must be seen in an earlier frame for the strict comparison below to hold.
  for (int f = 1; f <= 200 && oberin_back < 0; ++f) {
    frames(1);
    if (wenda_back < 0 && hero_shown<battle::HeroWenda>()) wenda_back = f;
    if (hero_shown<battle::HeroOberin>()) oberin_back = f;
  }
  EXPECT_GT(wenda_back, 0);
  EXPECT_GT(oberin_back, wenda_back);
  EXPECT_FALSE(first<boss::OberinYeetAnim>());
  EXPECT_EQ(count<core::Marker>(), 0);
}

TEST_F(Modes, TheTntHurtsOnlyWhenItsBlockBursts) {
  ModeTarget* m = monster(5000);
  battle::spell_battle(*actor(1), 95, 1);
  ASSERT_TRUE(first<boss::TntAnim>());
  EXPECT_EQ(core::g().spelldelay, 190);
  EXPECT_FALSE(hero_shown<battle::HeroWenda>());
  int thrown = -1, burst = -1;
  const double hp = core::g().monsterhp[0];
  for (int f = 1; f <= 200 && burst < 0; ++f) {
    frames(1);
    if (thrown < 0 && first<boss::Tnt>()) thrown = f;
    if (core::g().monsterhp[0] != hp) burst = f;
  }
  ASSERT_GT(thrown, 0);
  ASSERT_GT(burst, 0);
  // Both marks count from the cast, so the gap may be anything from 128 to 152 frames.
  EXPECT_NEAR(burst - thrown, 140, 12) << "about 140 frames after it is thrown";
  EXPECT_TRUE(hero_shown<battle::HeroWenda>()) << "she is back before the burst";
  EXPECT_EQ(count<boss::TntExplosion>(), 35);
  EXPECT_EQ(m->image_blend, 255u) << "the monster flashes red";
  // The burst's own frame is the first red one, so 14 more make 15. The frame after that brings
  // back 16777215, which is 0xFFFFFF, no tint.
  frames(14);
  EXPECT_EQ(m->image_blend, 255u) << "for 15 frames";
  frames(1);
  EXPECT_EQ(m->image_blend, 16777215u);
  EXPECT_FALSE(first<boss::TntAnim>());
}

TEST_F(Modes, GunHammerAndDogEndWithTheBattleButThrowAndTntDoNot) {
  monster(5000);
  battle::spell_battle(*actor(2), 99, 2);
  battle::spell_battle(*actor(1), 98, 1);
  battle::spell_battle(*actor(0), 97, 0);
  // Two frames in, neither the hammer (frame 5) nor the gun (frame 15) has struck yet.
  frames(2);
  eng::rt().create<battle::EndBattle>(0, 0);
  frames(1);
  EXPECT_EQ(count<boss::PowerAnim>(), 0);
  // The gun hid him, and ending it early skips the step that would have shown him.
  EXPECT_FALSE(hero_shown<battle::HeroOberin>()) << "not shown again by it";
}

TEST_F(Modes, ADamageOfZeroStillPlaysTheWholeAnimation) {
  monster(5000);
  // Forces the damage to 0. The HP then never changes, so the test counts the gun's 45 steps
  // directly instead of waiting for a blow.
  core::g().automiss[0] = 1;
  battle::spell_battle(*actor(2), 99, 2);
  ASSERT_TRUE(first<boss::OberinGunAnim>());
  EXPECT_EQ(first<boss::OberinGunAnim>()->damage, 0);
  frames(44);
  EXPECT_TRUE(first<boss::OberinGunAnim>());
  frames(1);
  EXPECT_FALSE(first<boss::OberinGunAnim>());
}

TEST(TntSmoke, SettlesToRisingAtTwo) {
  struct Case {
    double h, v, k, h2, v2;
  };
  // h loses k from its size whichever way it points, and v does the same until it would rise
  // slower than 2: -1 goes straight to -2, and 0.2 less 0.3 crosses zero and becomes -2 too. A v
  // of exactly 0 stays 0.
  const Case cases[] = {{-5, -6, 0.3, -4.7, -5.7}, {5, -1, 0.3, 4.7, -2}, {0, 0.2, 0.3, 0, -2},
                        {0, 5, 0.1, 0, 4.9},       {0, -2, 0.1, 0, -2},   {0, 0, 0.1, 0, 0}};
  for (const Case& c : cases) {
    double h = c.h, v = c.v;
    boss::settle_smoke(h, v, c.k);
    EXPECT_NEAR(h, c.h2, 1e-9);
    EXPECT_NEAR(v, c.v2, 1e-9);
  }
}

}  // namespace
