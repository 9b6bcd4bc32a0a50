// Chaos mode: its change period per mode, what each picture mode presents and plays, the
// turning view, and what its end puts back.
#include <cmath>

#include "boss/modes/chaos_chaos.h"
#include "core/effects/fade.h"
#include "core/effects/shake.h"
#include "tests/modes/fixture.h"

namespace {

// The three cases run in one test body, so each must undo its own mode flags, chaos object and
// flash before the next begins.
TEST_F(Modes, ChaosChangesOnTheStepAfterItsPeriodInEveryMode) {
  struct Case {
    const char* name;
    double zorbo, dog;
    int period;
    double vol;
  };
  const Case cases[] = {{"normal", 0, 0, 301, 0.7}, {"skeleton", 1, 0, 395, 0.85}, {"dog", 0, 1, 318, 0.875}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    core::Global& gl = core::g();
    gl.zorbo_mod = c.zorbo;
    gl.dodiz_mode = c.dog;
    boss::ChaosChaos* ch = eng::rt().create<boss::ChaosChaos>(0, 0);
    EXPECT_EQ(ch->mus_vol, c.vol);
    EXPECT_FALSE(eng::rt().auto_present);
    // With a period of 301, 300 frames still show choice 0 and frame 301 makes the change. The
    // timer is back at 0 on that frame, so the next change also takes 301 frames.
    frames(c.period - 1);
    EXPECT_EQ(ch->chaos_choice, 0);
    EXPECT_EQ(count<core::FadeIn>(), 0);
    frames(1);
    EXPECT_GE(ch->chaos_choice, 1);
    EXPECT_LE(ch->chaos_choice, 5);
    EXPECT_EQ(ch->chaos_timer, 0);
    EXPECT_EQ(count<core::FadeIn>(), 1) << "a white flash";
    EXPECT_EQ(first<core::FadeIn>()->image_blend, 16777215u);
    frames(c.period - 1);
    EXPECT_EQ(ch->chaos_timer, c.period - 1);
    frames(1);
    EXPECT_EQ(ch->chaos_timer, 0) << "and every period after";
    eng::rt().destroy(ch);
    EXPECT_TRUE(eng::rt().auto_present);
    // A flash left over here would break the next case's check that none exists before its change.
    eng::rt().destroy_all<core::FadeIn>();
    gl.zorbo_mod = gl.dodiz_mode = 0;
  }
}

TEST_F(Modes, EachPictureModeCutsToItsTrackAndTurnsTheView) {
  core::Global& gl = core::g();
  gl.batmusic[0] = 50;  // three effects stand in for the three streams
  gl.batmusic[2] = 51;
  gl.batmusic[4] = 52;
  // If this setting scaled the music, choice 0 would read 0.35 instead of 0.7.
  gl.flag[16] = 0.5;  // the music setting has no say here
  struct Case {
    double choice;
    double main, reversed, upside, turn;
  };
  const Case cases[] = {{0, 0.7, 0, 0, 0},   {1, 0, 0.725, 0, 0}, {2, 0, 0, 0.725, 0},
                        {3, 0, 0, 0.725, 0}, {4, 0.7, 0, 0, 1.5}, {5, 0.7, 0, 0, -1.5}};
  boss::ChaosChaos* ch = eng::rt().create<boss::ChaosChaos>(0, 0);
  // Any pick but 3 keeps the wobble out of these frames.
  ch->sin_choice = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.choice);
    ch->chaos_choice = c.choice;
    eng::rt().view.angle = 0;
    // Four frames at 1.5 degrees each give 6 for choice 4 and -6 for choice 5.
    frames(4);
    EXPECT_NEAR(gain_of(50), c.main, 1e-9);
    EXPECT_NEAR(gain_of(51), c.reversed, 1e-9);
    EXPECT_NEAR(gain_of(52), c.upside, 1e-9);
    EXPECT_NEAR(eng::rt().view.angle, 4 * c.turn, 1e-9);
  }
  // A change while the view turns puts it upright at once.
  ch->chaos_timer = ch->chaos_max;
  frames(1);
  // The new choice is random, so the expected angle is worked out from whichever one came up.
  const double turn = ch->chaos_choice == 4 ? 1.5 : ch->chaos_choice == 5 ? -1.5 : 0;
  EXPECT_NEAR(eng::rt().view.angle, turn, 1e-9) << "back to 0, then this frame's turn";
}

TEST_F(Modes, TheWobbleAndTheShakeFollowTheirPicks) {
  boss::ChaosChaos* ch = eng::rt().create<boss::ChaosChaos>(0, 0);
  ch->sin_choice = 3;
  ch->sin_do = 2;
  // The offset is drawn from the timer before it advances, so after 32 frames the last value used
  // is 31: 115 * sin(1.55), about 114.97. The whole test stays under 60 frames, well short of a
  // chaos change that would pick again.
  frames(32);  // timer 0..31 drawn
  const double w = 115 * std::sin(31 * 0.05);
  EXPECT_NEAR(ch->view_sin_x, w, 1e-9);
  EXPECT_NEAR(ch->view_sin_y, -w, 1e-9);
  ch->sin_choice = 2;
  frames(1);
  EXPECT_EQ(ch->view_sin_x, 0);
  EXPECT_EQ(ch->timer, 0);
  ch->shake_choice = 3;
  int shakes = 0;
  for (int f = 0; f < 21; ++f) {
    frames(1);
    // A shake counts only on the frame its timer restarts, so one that lasts several frames is not
    // counted twice; 21 frames / 7 gives 3.
    if (eng::rt().exists<core::Shake>() && first<core::Shake>()->shakex == 8 && ch->shake_timer == 0) ++shakes;
  }
  EXPECT_EQ(shakes, 3) << "a new shake every 7 frames";
  ch->shake_choice = 0;
  frames(1);
  EXPECT_EQ(ch->shake_timer, 0);
}

TEST_F(Modes, ChaosLeavingWithItsRoomOnlyGivesThePresentationBack) {
  boss::ChaosChaos* ch = eng::rt().create<boss::ChaosChaos>(0, 0);
  // An angle other than 0 makes any reset of the view visible.
  eng::rt().view.angle = 30;
  ch->on_room_end();
  EXPECT_TRUE(eng::rt().auto_present);
  EXPECT_EQ(eng::rt().view.angle, 30);
  EXPECT_EQ(count<core::FadeIn>(), 0);
}

}  // namespace
