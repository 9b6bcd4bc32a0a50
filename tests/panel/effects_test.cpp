// The flash, the heal sparkle and the spare effect: what they copy, what they leave in their
// caller, and when they end.
#include "battle/base/families.h"
#include "battle/battle_controller.h"
#include "battle/effects/basic_attack.h"
#include "battle/effects/heal_anim.h"
#include "battle/effects/oflash.h"
#include "battle/effects/owners.h"
#include "battle/effects/spare_anim.h"
#include "battle/heroes/hero_parent.h"
#include "core/effects/marker.h"
#include "tests/panel/fixture.h"

namespace {

// Spawns battle effects on simple actors and follows them frame by frame to their end. The flash
// and the spare effect copy their caller's look when made and leave their id in a caller that has
// a field for it, as Monster does through its two owner bases. The heal sparkle is instead given a
// target id after it is made, and must have it before the next frame runs. Sparkle and spare shed
// Marker stars listed in starlist, and the tests check that these are gone once the effect is.
class Monster : public eng::Instance, public battle::OFlashOwner, public battle::SpareAnimOwner {
  ENG_CLASS(Monster, eng::Instance)
};

class Hero : public battle::HeroParent {
  ENG_CLASS(Hero, battle::HeroParent)
 public:
  // The drawn size a hero reports for itself, which the sparkle uses in place of the sprite's
  // size.
  void on_create() override {
    mywidth = 68;
    myheight = 74;
  }
};

class Effects : public Panel {
 protected:
  // Values unlike the defaults, so that a copied field can be told from an untouched one. With
  // image_speed 0 the picture changes only when a test changes it.
  template <class T>
  static T* actor(double x, double y, const char* sprite = "spr_headtarn") {
    T* a = eng::rt().create<T>(x, y);
    a->sprite_index = eng::sprite_find(sprite);
    a->image_xscale = a->image_yscale = 2;
    a->image_index = 3;
    a->image_speed = 0;
    a->depth = 50;
    return a;
  }
};

TEST_F(Effects, FlashCopiesItsCallerFollowsItsPictureAndEndsAfterTenFrames) {
  Monster* m = actor<Monster>(200, 100);
  battle::OFlash* f = battle::oflash_spawn(*m);
  EXPECT_EQ(m->_oflash, f->id);
  EXPECT_EQ(f->target, m->id);
  EXPECT_EQ(f->x, 200);
  EXPECT_EQ(f->image_xscale, 2);
  EXPECT_EQ(f->image_index, 3);
  EXPECT_EQ(f->image_speed, 0);
  // One less than the caller's 50.
  EXPECT_EQ(f->depth, 49);
  m->image_index = 6;
  m->x = 300;
  frames(1);
  EXPECT_EQ(f->image_index, 6);
  EXPECT_EQ(f->x, 200);  // it stays where it was made
  // Nine frames so far; the tenth ends it.
  frames(8);
  EXPECT_TRUE(eng::rt().exists<battle::OFlash>());
  frames(1);
  EXPECT_FALSE(eng::rt().exists<battle::OFlash>());
  // A caller that keeps no handle still gets the flash.
  Hero* h = actor<Hero>(0, 0);
  EXPECT_NE(battle::oflash_spawn(*h), nullptr);
}

TEST_F(Effects, HealSparkleFlashesItsTargetScattersTenStarsOverItsAreaAndEnds) {
  Hero* h = actor<Hero>(100, 100);
  battle::HealAnim* a = eng::rt().create<battle::HealAnim>(0, 0);
  a->target = h->id;
  frames(1);
  EXPECT_EQ(a->x, 100);
  EXPECT_TRUE(eng::rt().exists<battle::OFlash>());
  frames(4);
  // Two stars a frame: 10 after five frames, as the next test finds 6 after three.
  ASSERT_EQ(a->starlist.stars.size(), 10u);
  for (eng::Id id : a->starlist.stars) {
    const eng::Instance* s = eng::rt().find(id);
    ASSERT_NE(s, nullptr);
    // 65280 is 0x00FF00, green.
    EXPECT_EQ(s->image_blend, 65280u);
    EXPECT_EQ(s->depth, -10);
  }
  // 5 and 24 make 29 frames. The sparkle outlives its last star by one frame and goes on the 30th.
  frames(24);  // t 29: every star has faded out
  EXPECT_EQ(eng::rt().count<core::Marker>(), 0);
  EXPECT_TRUE(eng::rt().exists<battle::HealAnim>());
  frames(1);
  EXPECT_FALSE(eng::rt().exists<battle::HealAnim>());
}

TEST_F(Effects, HealSparkleWithoutItsTargetTakesItsStarsAlong) {
  Hero* h = actor<Hero>(100, 100);
  battle::HealAnim* a = eng::rt().create<battle::HealAnim>(0, 0);
  a->target = h->id;
  frames(3);
  EXPECT_EQ(eng::rt().count<core::Marker>(), 6);
  eng::rt().destroy(h);
  frames(1);
  EXPECT_FALSE(eng::rt().exists<battle::HealAnim>());
  EXPECT_EQ(eng::rt().count<core::Marker>(), 0);
}

TEST_F(Effects, HealSparkleAreaIsTheHerosDrawnSizeOrTheSpritesSize) {
  for (bool hero : {true, false}) {
    // Run again by hand so that the monster's pass starts from a fresh fixture.
    SetUp();
    eng::Instance* t = hero ? static_cast<eng::Instance*>(actor<Hero>(100, 100)) : actor<Monster>(100, 100);
    battle::HealAnim* a = eng::rt().create<battle::HealAnim>(0, 0);
    a->target = t->id;
    frames(5);
    // The monster's sprite is 34 by 24 at scale 2, so 68 by 48. The width is the same in both
    // passes; only the height, 74 or 48, tells the two rules apart.
    const double w = hero ? 68 : 34 * 2, h = hero ? 74 : 24 * 2;
    for (eng::Id id : a->starlist.stars) {
      const eng::Instance* s = eng::rt().find(id);
      // Stars drift a few px a frame from where they were put.
      EXPECT_GT(s->x, 100 - 10) << hero;
      EXPECT_LT(s->x, 100 + w + 10) << hero;
      // The slack is all above the area and none below, so a star that sank under the lower edge
      // would fail.
      EXPECT_GT(s->y, 100 - 25) << hero;
      EXPECT_LT(s->y, 100 + h) << hero;
    }
  }
}

TEST_F(Effects, SpareShowsTheSparedPictureShedsStarsAndEndsAtFrame38) {
  Monster* m = actor<Monster>(400, 120);
  m->sparedsprite = eng::sprite_find("spr_headwenda");
  battle::SpareAnim* s = battle::spareanim_spawn(*m);
  EXPECT_EQ(m->spareanim, s->id);
  EXPECT_EQ(s->sprite_index, eng::sprite_find("spr_headwenda"));
  // The scale is copied but the picture is not: the caller stands at 3 and the effect starts from
  // 0.
  EXPECT_EQ(s->image_index, 0);
  EXPECT_EQ(s->image_xscale, 2);
  // The effect must go on without its caller, from what it copied when made.
  eng::rt().destroy(m);  // the monster leaves as its effect starts
  frames(6);
  EXPECT_EQ(s->starlist.stars.size(), 10u);
  const eng::Instance* star = eng::rt().find(s->starlist.stars[0]);
  ASSERT_NE(star, nullptr);
  EXPECT_EQ(star->gravity_direction, 0);
  EXPECT_EQ(star->gravity, 0.5);
  // 6 and 32 make 38 frames, the last with the effect still there; the 39th removes it and its
  // stars.
  frames(32);
  EXPECT_TRUE(eng::rt().exists<battle::SpareAnim>());
  frames(1);
  EXPECT_FALSE(eng::rt().exists<battle::SpareAnim>());
  EXPECT_EQ(eng::rt().count<core::Marker>(), 0);
  // Without a spared picture the caller's own sprite is shown.
  Hero* h = actor<Hero>(0, 0, "spr_headoberin");
  EXPECT_EQ(battle::spareanim_spawn(*h)->sprite_index, eng::sprite_find("spr_headoberin"));
}

TEST_F(Effects, SlashAsksForTheHitSoundAndEndsAtItsLastFrame) {
  auto* c = eng::rt().create<battle::BattleController>(0, 0);
  // Zeroed first, so the 1 below comes from creating the slash; no frame runs in between.
  c->damagenoise = 0;
  auto* a = eng::rt().create<battle::BasicAttack>(300, 100);
  EXPECT_EQ(c->damagenoise, 1);
  EXPECT_EQ(a->image_xscale, 2);
  EXPECT_EQ(a->sprite_index, eng::sprite_find("spr_attack_cut"));
  // The slashes below run with no controller present.
  eng::rt().destroy(c);
  struct Case {
    const char* sprite;
    double maxindex, speed;
    int frames;  // frames it is drawn
  };
  // 0.334 a frame passes 3 at the ninth frame; a maxindex equal to the frame count ends at the wrap.
  const Case cases[] = {
      {"spr_attack_cut", 3, 0.334, 8}, {"spr_attack_mash2", 4, 0.5, 7}, {"spr_attack_slap1", 2, 0.5, 3}};
  // The last drawn frame is the one before the index reaches maxindex: 8 x 0.334 is 2.672, under
  // 3; 7 x 0.5 is 3.5, under 4; 3 x 0.5 is 1.5, under 2. The slash made above is still alive in
  // the first case, so it too must be gone by the ninth frame.
  for (const Case& k : cases) {
    auto* b = eng::rt().create<battle::BasicAttack>(300, 100);
    b->sprite_index = eng::sprite_find(k.sprite);
    b->maxindex = k.maxindex;
    b->image_speed = k.speed;
    frames(k.frames);
    EXPECT_TRUE(eng::rt().exists<battle::BasicAttack>()) << k.sprite;
    frames(1);
    EXPECT_FALSE(eng::rt().exists<battle::BasicAttack>()) << k.sprite;
  }
}

}  // namespace
