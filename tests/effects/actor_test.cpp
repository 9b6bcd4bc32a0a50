// The effects on one actor: shakes, copies, props and glides.
#include <functional>
#include <vector>

#include "core/effects/afterimage.h"
#include "core/effects/halt.h"
#include "core/effects/marker.h"
#include "core/effects/move_to_point.h"
#include "core/effects/shakeobj.h"
#include "tests/effects/fixture.h"

namespace {

// Each case lists where the target must stand after each step, as an offset from its start x of
// 200. The swings alternate in sign, start to the left and lose size until the offset is 0, while
// y stays at 90 throughout.
TEST_F(Effects, ActorShakeSwingsXOnlyAndShrinksToRest) {
  struct Case {
    const char* name;
    std::function<void(Actor&)> make;
    std::vector<double> offsets;  // target x - start x after each step; the last ends it
  };
  std::vector<double> fifteen;
  // Step k swings 15 - k pixels, odd steps to the left: -14 at k = 1, 13 at k = 2, and so on down
  // to 0 at k = 15.
  for (int k = 1; k <= 15; ++k) fifteen.push_back((k % 2 ? -1 : 1) * (15 - k));
  const Case cases[] = {
      {"shakeobj_spawn", [](Actor& a) { core::shakeobj_spawn(a); }, {-8, 6, -4, 2, 0}},
      {"minishakeobj", [](Actor& a) { core::minishakeobj(a); }, {-3, 2, -1, 0}},
      {"shakeobj_ext", [](Actor& a) { core::shakeobj_ext(a, 15, 1); }, fifteen},
  };
  for (const Case& c : cases) {
    // Run again by hand for each case, so that the actor and any shake of the case before are gone
    // and the exists check speaks of this shake alone.
    SetUp();
    Actor* a = actor(200, 90);
    c.make(*a);
    for (size_t f = 0; f < c.offsets.size(); ++f) {
      frames(1);
      EXPECT_DOUBLE_EQ(a->x - 200, c.offsets[f]) << c.name << " step " << f + 1;
      EXPECT_DOUBLE_EQ(a->y, 90);
      // The shake must end in the very step that brings the offset to 0. With the four offsets of
      // minishakeobj it exists after steps 1 to 3 and is gone after step 4.
      EXPECT_EQ(eng::rt().exists<core::ShakeObj>(), f + 1 < c.offsets.size()) << c.name << " step " << f + 1;
    }
  }
}

TEST_F(Effects, ShakeobjSpawnIsKeptInTheCaller) {
  Actor* a = actor(10, 10);
  core::ShakeObj* s = core::shakeobj_spawn(*a);
  EXPECT_EQ(a->shakeobj, s->id);
  EXPECT_EQ(s->target, a->id);
  EXPECT_EQ(s->active, 1);
}

// An instance made with create has a target but was never started through on_user(0) or a spawn
// function, so its first step must end it without writing to the target's x.
TEST_F(Effects, ActorShakeNotStartedEndsAtItsFirstStepAndLeavesTheTargetAlone) {
  Actor* a = actor(50, 60);
  core::ShakeObj* s = eng::rt().create<core::ShakeObj>(50, 60);
  s->target = a->id;
  frames(1);
  EXPECT_FALSE(eng::rt().exists<core::ShakeObj>());
  EXPECT_DOUBLE_EQ(a->x, 50);
  // Stopping one that never started has no start x to put back.
  s = eng::rt().create<core::ShakeObj>(0, 0);
  s->target = a->id;
  // User event 1 stops a shake at once, with no frame run in between.
  s->on_user(1);
  EXPECT_FALSE(eng::rt().exists<core::ShakeObj>());
  EXPECT_DOUBLE_EQ(a->x, 50);
}

// Two ways to lack a target: none was ever set, where starting by user event 0 ends the shake at
// once, and one destroyed after the start, which the next step notices.
TEST_F(Effects, ActorShakeWithoutATargetEnds) {
  core::ShakeObj* s = eng::rt().create<core::ShakeObj>(0, 0);
  s->on_user(0);
  EXPECT_FALSE(eng::rt().exists<core::ShakeObj>());
  Actor* a = actor(0, 0);
  core::shakeobj_spawn(*a);
  eng::rt().destroy(a);
  frames(1);
  EXPECT_FALSE(eng::rt().exists<core::ShakeObj>());
}

// Starting an ext shake first stops all running ones, on other actors too, and each puts its own
// target back. The new shake therefore records 200 as its start, not the 192 of the swing in
// progress.
TEST_F(Effects, ShakeobjExtOnAShakingActorRestartsFromItsStartX) {
  Actor* a = actor(200, 0);
  Actor* other = actor(300, 0);
  core::shakeobj_spawn(*a);
  core::shakeobj_spawn(*other);
  frames(1);
  ASSERT_DOUBLE_EQ(a->x, 192);
  ASSERT_DOUBLE_EQ(other->x, 292);
  core::ShakeObj* s = core::shakeobj_ext(*a, 15, 1);
  ASSERT_NE(s, nullptr);
  EXPECT_DOUBLE_EQ(a->x, 200);  // the running shakes put their targets back
  EXPECT_DOUBLE_EQ(other->x, 300);
  EXPECT_EQ(eng::rt().count<core::ShakeObj>(), 1);
  EXPECT_DOUBLE_EQ(s->startx, 200);
  frames(2);
  // Second step of a 15 pixel shake: 200 + 13. A start taken from the displaced x would give 205.
  EXPECT_DOUBLE_EQ(a->x, 213);
  EXPECT_DOUBLE_EQ(other->x, 300);
}

TEST_F(Effects, AfterimageCopiesThePictureAndFadesOut) {
  Actor* a = actor(40, 70);
  a->image_index = 1;
  // Set to a moving speed so that the 0 expected in the copy shows that afterimage_spawn does not
  // carry it over.
  a->image_speed = 0.5;
  a->image_blend = 0x00FFFF;
  a->depth = 123;
  a->image_xscale = -2;
  a->image_yscale = 3;
  a->image_angle = 45;
  core::Afterimage* c = core::afterimage_spawn(*a);
  EXPECT_EQ(a->afterimage, c->id);
  EXPECT_EQ(c->sprite_index, a->sprite_index);
  EXPECT_DOUBLE_EQ(c->x, 40);
  EXPECT_DOUBLE_EQ(c->y, 70);
  EXPECT_DOUBLE_EQ(c->image_index, 1);
  EXPECT_DOUBLE_EQ(c->image_speed, 0);
  EXPECT_EQ(c->image_blend, 0x00FFFFu);
  EXPECT_DOUBLE_EQ(c->depth, 123);
  EXPECT_DOUBLE_EQ(c->image_xscale, -2);
  EXPECT_DOUBLE_EQ(c->image_yscale, 3);
  EXPECT_DOUBLE_EQ(c->image_angle, 45);
  EXPECT_DOUBLE_EQ(c->image_alpha, 1);
  frames(1);
  EXPECT_DOUBLE_EQ(c->image_index, 1);  // not animated
  EXPECT_NEAR(c->image_alpha, 0.96, 1e-12);
}

TEST_F(Effects, AfterimageEndsOnTheStepItsOpacityRunsOut) {
  struct Case {
    double opacity;
    int last_step;
  };
  // The opacity falls by 0.04 a step, and a part step counts as a whole one: 1 / 0.04 = 25, 0.5 /
  // 0.04 = 12.5 so 13, 0.3 / 0.04 = 7.5 so 8.
  for (const Case& c : {Case{1, 25}, Case{0.5, 13}, Case{0.3, 8}}) {
    SetUp();
    Actor* a = actor(0, 0);
    core::afterimage_spawn(*a)->image_alpha = c.opacity;
    frames(c.last_step - 1);
    EXPECT_TRUE(eng::rt().exists<core::Afterimage>()) << c.opacity;
    frames(1);
    EXPECT_FALSE(eng::rt().exists<core::Afterimage>()) << c.opacity;
  }
}

TEST_F(Effects, MarkersAreStillPropsKeptInTheCaller) {
  Actor* a = actor(0, 0);
  int spr = eng::sprite_find("spr_fxtest");
  core::Marker* dark = core::dark_marker(*a, 15, 25, spr);
  EXPECT_EQ(a->thismarker, dark->id);
  EXPECT_DOUBLE_EQ(dark->x, 15);
  EXPECT_DOUBLE_EQ(dark->y, 25);
  EXPECT_DOUBLE_EQ(dark->image_xscale, 2);
  EXPECT_DOUBLE_EQ(dark->image_yscale, 2);
  core::Marker* plain = core::marker_spawn(*a, 5, 6, spr);
  // The caller keeps one marker id, so the second spawn overwrites the first. The dark marker
  // lives on but can no longer be reached through thismarker.
  EXPECT_EQ(a->thismarker, plain->id);
  EXPECT_DOUBLE_EQ(plain->image_xscale, 1);
  frames(10);
  EXPECT_EQ(eng::rt().count<core::Marker>(), 2);  // they never end themselves
  EXPECT_DOUBLE_EQ(dark->image_index, 0);
  EXPECT_EQ(dark->sprite_index, spr);
}

TEST_F(Effects, HaltStopsTheActor) {
  Actor* a = actor(0, 0);
  // Frame, animation speed and motion all start away from 0, so each reset by halt shows. The
  // three frames run afterwards prove that nothing still moves or animates the actor.
  a->image_index = 1;
  a->image_speed = 0.25;
  a->motion_set(30, 6);
  core::halt(*a);
  EXPECT_DOUBLE_EQ(a->image_index, 0);
  EXPECT_DOUBLE_EQ(a->image_speed, 0);
  EXPECT_DOUBLE_EQ(a->speed(), 0);
  frames(3);
  EXPECT_DOUBLE_EQ(a->x, 0);
  EXPECT_DOUBLE_EQ(a->image_index, 0);
}

TEST_F(Effects, GlideMovesEqualStepsAndEndsAtTheDestination) {
  Actor* a = actor(100, 50);
  // The distance is split evenly over the steps: (300 - 100) / 5 = 40 in x and (-50 - 50) / 5 =
  // -20 in y. The glide is gone in the same frame as its fifth step.
  core::move_to_point_over_time(*a, 300, -50, 5);
  for (int f = 1; f <= 5; ++f) {
    frames(1);
    EXPECT_DOUBLE_EQ(a->x, 100 + 40 * f);
    EXPECT_DOUBLE_EQ(a->y, 50 - 20 * f);
    EXPECT_EQ(eng::rt().exists<core::MoveToPoint>(), f < 5);
  }
}

// The glide adds its share to the current position and does not aim again at the destination: 4
// steps of 25 plus 4 frames of hspeed 1 end at 104, not 100.
TEST_F(Effects, GlideAddsToTheTargetsOwnMotion) {
  Actor* a = actor(0, 0);
  a->set_hspeed(1);
  core::move_to_point_over_time(*a, 100, 0, 4);
  frames(4);
  EXPECT_DOUBLE_EQ(a->x, 104);
}

TEST_F(Effects, GlideEndsWithoutATargetOrWhenItIsGone) {
  eng::rt().create<core::MoveToPoint>(0, 0);
  frames(1);
  EXPECT_FALSE(eng::rt().exists<core::MoveToPoint>());
  Actor* a = actor(0, 0);
  core::move_to_point_over_time(*a, 100, 0, 4);
  frames(1);
  eng::rt().destroy(a);
  frames(1);
  EXPECT_FALSE(eng::rt().exists<core::MoveToPoint>());
}

// A count of 0 is taken as one step that covers the whole distance, so there is no division by
// zero.
TEST_F(Effects, GlideOfNoStepsArrivesInOne) {
  Actor* a = actor(0, 0);
  core::move_to_point_over_time(*a, 30, 40, 0);
  frames(1);
  EXPECT_DOUBLE_EQ(a->x, 30);
  EXPECT_DOUBLE_EQ(a->y, 40);
  EXPECT_FALSE(eng::rt().exists<core::MoveToPoint>());
}

}  // namespace
