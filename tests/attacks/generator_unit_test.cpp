// The attack generator in the process's own runtime: made by class name as the boss makes it,
// with its table's start values, counting its frames from the first step.
#include <gtest/gtest.h>

#include "battle/base/families.h"
#include "boss/attacks/attacks_setup.h"
#include "boss/attacks/d_bullet_controller.h"
#include "engine/runtime.h"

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
  auto* gen = static_cast<DBulletController*>(i);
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

}  // namespace
