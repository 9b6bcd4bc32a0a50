// The attack generator in the process's own runtime: made by class name as the boss makes it,
// with its table's start values, counting its frames from the first step.
#include <gtest/gtest.h>

#include <array>

#include "battle/base/families.h"
#include "boss/attacks/attacks_setup.h"
#include "boss/attacks/d_bullet_controller.h"
#include "boss/attacks/suit_bomb.h"
#include "core/globals.h"
#include "engine/runtime.h"
#include "engine/system.h"

namespace {

class Generator : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    eng::Runtime& r = eng::rt();
    if (r.room_count() > 0) return;
    boss::attacks_setup();
    eng::RoomDef d;
    d.name = "generator_room";
    r.add_room(d);
    r.start();
  }
  void SetUp() override { eng::rt().destroy_all(eng::Instance::static_class()); }
};

TEST_F(Generator, MadeByNameItStartsFromItsTableAndCountsEveryStep) {
  eng::Runtime& r = eng::rt();
  eng::Instance* i = r.create_by_name("DBulletController", 0, 0);
  ASSERT_NE(i, nullptr);
  ASSERT_TRUE(i->is<battle::BulletGenParent>());
  auto* gen = static_cast<boss::DBulletController*>(i);
  EXPECT_EQ(gen->type, 1);
  EXPECT_EQ(gen->joker, 0);
  EXPECT_EQ(gen->btimer, 99);
  EXPECT_EQ(gen->side, 1);
  EXPECT_EQ(gen->damage, 100);
  EXPECT_EQ(gen->grazepoints, 1);
  EXPECT_EQ(gen->timepoints, 1);
  EXPECT_EQ(gen->inv, 60);
  EXPECT_EQ(gen->made, 0);
  EXPECT_EQ(gen->special, 0);
  for (double t : {1.0, 99.0, 77.0}) {  // idle, unknown and the finale stand-in
    gen->type = t;
    gen->joker = 1;
    r.run_frame();
  }
  EXPECT_EQ(gen->btimer, 102);
  EXPECT_EQ(r.count<battle::BulletParent>(), 0);
}

// The bombs' suits over many spawns: how often each suit comes.
std::array<int, 4> suits_of(double type, double hard, int spawns) {
  eng::Runtime& r = eng::rt();
  core::g().hard_mode = hard;
  eng::random_set_seed(7);
  auto* gen = r.create<boss::DBulletController>(0, 0);
  gen->type = type;
  gen->joker = 1;
  std::array<int, 4> n{};
  for (int i = 0; i < spawns; ++i) {
    gen->btimer = 99;
    r.run_frame();
    r.with<boss::SuitBomb>([&](boss::SuitBomb& b) {
      ++n[static_cast<int>(b.type)];
      r.destroy(&b);
    });
  }
  r.destroy(gen);
  core::g().hard_mode = 0;
  return n;
}

TEST_F(Generator, MixedBombsBringAHeartOneTimeInSixteenAndNeverInHardMode) {
  const int kSpawns = 3200;
  std::array<int, 4> normal = suits_of(46, 0, kSpawns);
  EXPECT_NEAR(normal[boss::SuitBomb::kHeart] / double(kSpawns), 1.0 / 16, 0.02);
  for (double suit : {boss::SuitBomb::kSpade, boss::SuitBomb::kDiamond, boss::SuitBomb::kClub})
    EXPECT_NEAR(normal[static_cast<int>(suit)] / double(kSpawns), 5.0 / 16, 0.03);
  std::array<int, 4> hard = suits_of(46, 1, kSpawns);
  EXPECT_EQ(hard[boss::SuitBomb::kHeart], 0);
  EXPECT_EQ(hard[0] + hard[1] + hard[3], kSpawns);
  // The heart attack keeps its hearts in hard mode, where a bomb never picks one itself.
  EXPECT_EQ(suits_of(49, 1, 50)[boss::SuitBomb::kHeart], 50);
}

}  // namespace
