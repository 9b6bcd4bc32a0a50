// The yellow soul: it waits for the soul, fires one shot per press at most every 4 frames,
// and its shots burst every bullet they meet but the permanent ones, and stop at the box.
#include "boss/fun/yellow.h"
#include "battle/soul/heart.h"
#include "tests/modes/fixture.h"

namespace {

class StandInBullet : public battle::BulletParent {
  ENG_CLASS(StandInBullet, battle::BulletParent)
 public:
  void on_create() override { sprite_index = eng::sprite_find("spr_tnt_block"); }
};
// Bears the name of the bullets a shot spares.
class RegularBulletPermanent : public battle::BulletParent {
  ENG_CLASS(RegularBulletPermanent, battle::BulletParent)
 public:
  void on_create() override { sprite_index = eng::sprite_find("spr_tnt_block"); }
};
class StandInWall : public battle::BattleSolid {
  ENG_CLASS(StandInWall, battle::BattleSolid)
 public:
  void on_create() override { sprite_index = eng::sprite_find("spr_time_box"); }
};

class Yellow : public Modes {
 protected:
  void SetUp() override {
    Modes::SetUp();
    // The guard keeps a later SetUp from registering the same name twice.
    if (!eng::rt().find_class("RegularBulletPermanent")) eng::rt().register_class<RegularBulletPermanent>();
  }
  // One frame with confirm pressed in it or not.
  static void frame(bool press) {
    // The press is cleared after the frame, so frames run with plain frames() never see it.
    core::g().input_pressed[4] = press ? 1 : 0;
    eng::rt().run_frame();
    core::g().input_pressed[4] = 0;
  }
};

TEST_F(Yellow, TheSoulTurnsYellowForOnePhase) {
  eng::rt().create<boss::YellowSpawner>(0, 0);
  frames(5);
  EXPECT_EQ(count<boss::YellowControl>(), 0) << "it waits for the soul";
  auto* h = eng::rt().create<battle::Heart>(300, 300);
  frames(1);
  ASSERT_EQ(count<boss::YellowControl>(), 1);
  EXPECT_EQ(count<boss::YellowSpawner>(), 0);
  EXPECT_EQ(core::g().yellowed, 1);
  EXPECT_EQ(h->sprite_index, eng::sprite_find("spr_dodgeheart_yellow"));
  // The control lives only as long as its soul, and clears yellowed as it goes.
  eng::rt().destroy(h);
  frames(1);
  EXPECT_EQ(count<boss::YellowControl>(), 0);
  EXPECT_EQ(core::g().yellowed, 0);
}

TEST_F(Yellow, OneShotPerPressAtMostEveryFourFrames) {
  eng::rt().create<battle::Heart>(300, 400);
  eng::rt().create<boss::YellowSpawner>(0, 0);
  frames(2);
  ASSERT_EQ(count<boss::YellowControl>(), 1);
  frame(true);
  ASSERT_EQ(count<boss::YellowBullet>(), 1);
  EXPECT_EQ(first<boss::YellowBullet>()->vspeed(), -12);
  for (int f = 0; f < 10; ++f) frame(false);  // held, not pressed again
  EXPECT_EQ(count<boss::YellowBullet>(), 1);
  int shots = 0;
  // A shot shows as a rise in the count from one frame to the next. Twelve presses at one shot
  // every four frames give 3.
  for (int f = 0; f < 12; ++f) {
    const int before = count<boss::YellowBullet>();
    frame(true);
    if (count<boss::YellowBullet>() > before) ++shots;
  }
  EXPECT_EQ(shots, 3) << "a press every frame fires every fourth";
}

TEST_F(Yellow, ShotsBurstBulletsButSparePermanentOnesAndStopAtTheBox) {
  eng::Runtime& r = eng::rt();
  r.create<battle::Heart>(300, 400);
  r.create<boss::YellowSpawner>(0, 0);
  frames(2);
  // Keeps the id, not the pointer, since the shot may destroy the bullet. It sits 100 px above the
  // soul, and 15 frames carry a shot 180 px.
  const eng::Id plain = r.create<StandInBullet>(310, 300)->id;
  frame(true);
  frames(15);
  EXPECT_FALSE(r.find(plain)) << "burst";
  EXPECT_EQ(count<boss::YellowBullet>(), 0) << "and the shot with it";
  const eng::Id kept = r.create<RegularBulletPermanent>(310, 300)->id;
  frames(4);
  frame(true);
  frames(15);
  EXPECT_TRUE(r.find(kept)) << "left alone";
  EXPECT_EQ(count<boss::YellowBullet>(), 0) << "the shot is gone all the same";
  // Out of the way, so that only the wall can stop the next shot.
  r.destroy(kept);
  r.create<StandInWall>(250, 250);
  frames(4);
  frame(true);
  ASSERT_EQ(count<boss::YellowBullet>(), 1);
  // The wall is 150 px above the soul, and 20 frames of flight cover 240.
  frames(20);
  EXPECT_EQ(count<boss::YellowBullet>(), 0) << "the box's wall stops it";
}

}  // namespace
