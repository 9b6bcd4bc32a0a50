// The effects that move the view: the shake and the pans.
#include <vector>

#include "core/effects/panner.h"
#include "core/effects/shake.h"
#include "tests/effects/fixture.h"

namespace {

TEST_F(Effects, ShakeSwingsBothAxesAndIsBackAtTheOriginInTheNinthFrame) {
  eng::View& v = eng::rt().view;
  v.x = 100;
  v.y = 50;
  core::Shake* s = eng::rt().create<core::Shake>(0, 0);
  s->shakex = s->shakey = 8;
  // The full 8 is swung both ways before the size drops by one a swing. After the swing of 2 the
  // view returns to its start and the shake ends, which makes nine frames.
  const std::vector<double> want = {8, -8, 7, -6, 5, -4, 3, -2, 0};
  for (size_t f = 0; f < want.size(); ++f) {
    frames(1);
    EXPECT_DOUBLE_EQ(v.x - 100, want[f]) << "frame " << f + 1;
    EXPECT_DOUBLE_EQ(v.y - 50, want[f]) << "frame " << f + 1;
    EXPECT_EQ(eng::rt().exists<core::Shake>(), f + 1 < want.size()) << "frame " << f + 1;
  }
}

TEST_F(Effects, ShakeSpeedSpacesTheSwings) {
  core::Shake* s = eng::rt().create<core::Shake>(0, 0);
  s->shakex = 2;
  s->shakey = 0;
  s->shakespeed = 3;
  std::vector<double> seen;
  while (eng::rt().exists<core::Shake>()) {
    frames(1);
    seen.push_back(eng::rt().view.x);
  }
  // Each position is held for shakespeed frames: 2 for three frames, -2 for three, then the return
  // to 0 in the seventh, where the shake ends.
  EXPECT_EQ(seen, (std::vector<double>{2, 2, 2, -2, -2, -2, 0}));
}

TEST_F(Effects, PermanentShakeKeepsItsAmplitudeUntilDestroyed) {
  eng::rt().view.x = 30;
  core::Shake* s = eng::rt().create<core::Shake>(0, 0);
  s->permashake = 1;
  frames(21);
  // No amplitude was set, so this also pins the default of 4. It has not shrunk after 21 frames.
  EXPECT_DOUBLE_EQ(eng::rt().view.x, 30 + 4);  // odd frames swing to +
  // Destroying a shake restores the view at once, without another frame.
  eng::rt().destroy_all<core::Shake>();
  EXPECT_DOUBLE_EQ(eng::rt().view.x, 30);
}

// The flag stops only the writes to the view. The default amplitude of 4 runs through 4, -4, 3,
// -2, 0 unseen, so the shake is gone after five frames.
TEST_F(Effects, ShakeLeavesTheViewStillWhileFlag12IsSet) {
  core::g().flag[12] = 1;
  eng::rt().view.x = 70;
  eng::rt().create<core::Shake>(0, 0);
  for (int f = 0; f < 5; ++f) {
    frames(1);
    EXPECT_DOUBLE_EQ(eng::rt().view.x, 70);
  }
  EXPECT_FALSE(eng::rt().exists<core::Shake>());  // it still runs its course
}

// Before its first step a shake has moved nothing, so destroying it must not put the view anywhere
// else than 70.
TEST_F(Effects, ShakeDestroyedBeforeItsFirstStepLeavesTheViewAlone) {
  eng::rt().view.x = 70;
  eng::rt().create<core::Shake>(0, 0);
  eng::rt().destroy_all<core::Shake>();
  EXPECT_DOUBLE_EQ(eng::rt().view.x, 70);
}

TEST_F(Effects, PanMovesTheViewEachStepForItsCountAndIsKeptInTheCaller) {
  Actor* a = actor(0, 0);
  core::Panner* p = core::pan(*a, 3, -2, 4);
  EXPECT_EQ(a->panner, p->id);
  for (int f = 1; f <= 4; ++f) {
    frames(1);
    EXPECT_DOUBLE_EQ(eng::rt().view.x, 3 * f);
    EXPECT_DOUBLE_EQ(eng::rt().view.y, -2 * f);
  }
  EXPECT_FALSE(eng::rt().exists<core::Panner>());
  // One frame more than the count shows that the view stays at 3 * 4 = 12.
  frames(1);
  EXPECT_DOUBLE_EQ(eng::rt().view.x, 12);
}

TEST_F(Effects, PanOfNoStepsMovesOnceAndEnds) {
  Actor* a = actor(0, 0);
  // A count of 0 still gives one move, so the view ends at 5 and not at 0, or at 15 after three
  // frames.
  core::pan(*a, 5, 0, 0);
  frames(3);
  EXPECT_DOUBLE_EQ(eng::rt().view.x, 5);
  EXPECT_FALSE(eng::rt().exists<core::Panner>());
}

TEST_F(Effects, PanToObjCentresTheSpriteInsideTheRoom) {
  struct Case {
    int room_w, room_h;
    double x, y, steps;
    double goal_x, goal_y;
  };
  // View 640x480, sprite 20x30: centring puts the view at (x - 310, y - 225).
  const Case cases[] = {
      {1000, 800, 500, 400, 5, 190, 175},  // free
      {1000, 800, 950, 760, 5, 360, 320},  // stopped at the right and bottom edges
      {1000, 800, 10, 10, 5, 0, 0},        // stopped at the left and top edges
      {600, 400, 300, 200, 4, -40, -80},   // room smaller than the view: room - view
  };
  // Second case: 950 - 310 = 640 is cut to 1000 - 640 = 360. In the small room the right and
  // bottom limits win over 0: x would be 300 - 310 = -10, but 600 - 640 = -40 is the goal.
  for (const Case& c : cases) {
    // SetUp() sets the room back to 640x480, so it has to come before the sizes of the case.
    SetUp();
    eng::rt().room_width = c.room_w;
    eng::rt().room_height = c.room_h;
    Actor* caller = actor(0, 0);
    Actor* target = actor(c.x, c.y);
    core::Panner* p = core::pan_to_obj(*caller, target->id, c.steps);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(caller->panner, p->id);
    frames(static_cast<int>(c.steps));
    EXPECT_DOUBLE_EQ(eng::rt().view.x, c.goal_x) << c.x << "," << c.y;
    EXPECT_DOUBLE_EQ(eng::rt().view.y, c.goal_y) << c.x << "," << c.y;
    EXPECT_FALSE(eng::rt().exists<core::Panner>());
  }
}

TEST_F(Effects, PanToObjOfAGoneInstanceDoesNothing) {
  Actor* caller = actor(0, 0);
  Actor* gone = actor(500, 500);
  // The id is copied while the instance still exists, since the pointer must not be read after
  // destroy.
  eng::Id id = gone->id;
  eng::rt().destroy(gone);
  EXPECT_EQ(core::pan_to_obj(*caller, id, 5), nullptr);
  EXPECT_FALSE(eng::rt().exists<core::Panner>());
}

}  // namespace
