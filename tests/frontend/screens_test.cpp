// The warning and logo screens, end to end.
#include <gtest/gtest.h>

#include "tests/frontend/flow.h"

using testsupport::Game;
using testsupport::instances_of;

TEST(WarningScreen, LeavesInItsFrame241WithTheFadeFromFrame180) {
  Game g;
  const long w = flow::kWarning;
  // Offsets from w are one less than the screen's own frame number: w + 179 is frame 180, and w +
  // 240 is frame 241, global frame 272.
  auto r = g.run(flow::frames_args(w + 242, {w, w + 178, w + 179, w + 239, w + 240, w + 241}, g));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(g.state_at(w)["room"].str(), "room_warning");
  EXPECT_EQ(flow::instance(g.state_at(w), "PROCESS_MESSAGE")["fields"]["timer_max"].num(), 239);
  EXPECT_TRUE(instances_of(g.state_at(w + 178), "FadeOut").empty());
  EXPECT_EQ(instances_of(g.state_at(w + 179), "FadeOut").size(), 1u) << "the fade starts in frame 180";
  // 239 in the first frame and 0 at w + 239 make one count per frame; the room then stays for one
  // more frame before the logo.
  EXPECT_EQ(flow::instance(g.state_at(w + 239), "PROCESS_MESSAGE")["fields"]["timer_max"].num(), 0);
  EXPECT_EQ(g.state_at(w + 239)["room"].str(), "room_warning");
  EXPECT_EQ(g.state_at(w + 240)["room"].str(), "room_warning") << "frame 241 is still shown";
  EXPECT_EQ(g.state_at(w + 241)["room"].str(), "PLACE_LOGO");
}

TEST(WarningScreen, AnyKeyGoesOnAtOnce) {
  // The last case holds a key from the boot on: a second key still counts.
  struct Case {
    long frame;
    const char* key;
    const char* held;
  };
  for (Case c : {Case{flow::kWarning, "M", ""}, Case{flow::kWarning + 100, "Return", ""},
                 Case{flow::kWarning + 200, "Backspace", ""}, Case{flow::kWarning + 50, "X", "Left Shift"}}) {
    Game g;
    // An empty held string adds no line. Frame 5 falls in the boot room, so Left Shift is already
    // down when the warning opens in frame 32, and the X tapped in frame 82 has to count as a new
    // press.
    std::string held = *c.held ? std::string("5 down ") + c.held + "\n" : "";
    g.keys(held + std::to_string(c.frame) + " tap " + c.key + "\n");
    auto r = g.run(flow::frames_args(c.frame + 2, {c.frame - 1, c.frame, c.frame + 1}, g));
    ASSERT_EQ(r.status, 0) << r.err;
    // For the press on the warning's first frame, the frame before is 31, the boot room's last, so
    // the expected room differs in that case alone.
    EXPECT_EQ(g.state_at(c.frame - 1)["room"].str(), c.frame == flow::kWarning ? "room_init" : "room_warning");
    // The press takes effect at the frame's end: its own frame still shows the warning, and the
    // logo comes in the next.
    EXPECT_EQ(g.state_at(c.frame)["room"].str(), "room_warning") << c.frame;
    EXPECT_EQ(g.state_at(c.frame + 1)["room"].str(), "PLACE_LOGO") << c.frame;
  }
}

TEST(WarningScreen, LeadsToThePhoneCallWhenTheStatsFileWasEdited) {
  // By the timer (warning frame 241) and by a key.
  struct Case {
    std::string keys;
    long leaves;
  };
  // leaves is the last frame that still shows the warning: 272 when the timer runs out, 41 when
  // the tap in that same frame ends it.
  for (const Case& c :
       {Case{"", flow::kWarning + 240}, Case{std::to_string(flow::kWarning + 9) + " tap X\n", flow::kWarning + 9}}) {
    Game g;
    g.fixture("fixture_warning_idiot_baby");
    if (!c.keys.empty()) g.keys(c.keys);
    auto r = g.run(flow::frames_args(c.leaves + 1, {c.leaves, c.leaves + 1}, g));
    ASSERT_EQ(r.status, 0) << r.err;
    // The run starts from the fixture, so the state carries the fixture's room name while the
    // warning is up, not room_warning.
    EXPECT_EQ(g.state_at(c.leaves)["room"].str(), "fixture_warning_idiot_baby");
    EXPECT_EQ(g.state_at(c.leaves + 1)["room"].str(), "heh_idiot_baby") << c.leaves;
  }
}

TEST(LogoScreen, PhasesAndTheEndAtHalfSpeed) {
  Game g;
  const long l = flow::kLogoNatural;  // logo frame n is global frame l + n - 1
  // The logo's first frame is global frame 273, so logo frame 40 is global frame 312.
  auto at = [&](long n) { return l + n - 1; };
  auto r = g.run(flow::frames_args(
      at(188), {at(1), at(39), at(40), at(73), at(74), at(112), at(113), at(184), at(185), at(187), at(188)}, g));
  ASSERT_EQ(r.status, 0) << r.err;
  auto logo = [&](long n) { return flow::instance(g.state_at(at(n)), "PROCESS_LOGO")["fields"]; };
  EXPECT_EQ(g.state_at(at(1))["room"].str(), "PLACE_LOGO");
  EXPECT_EQ(g.state_at(at(1))["room_speed"].num(), 15);
  EXPECT_EQ(instances_of(g.state_at(at(1)), "PROCESS_CHAOS").size(), 1u);
  EXPECT_EQ(logo(39)["PHASE"].num(), 0);
  EXPECT_EQ(logo(40)["PHASE"].num(), 1) << "the hold begins in frame 40";
  EXPECT_EQ(logo(73)["PHASE"].num(), 1);
  EXPECT_EQ(logo(74)["PHASE"].num(), 2) << "the radiate phase begins in frame 74";
  EXPECT_EQ(logo(112)["PHASEPLUS"].num(), 0);
  EXPECT_EQ(logo(113)["PHASEPLUS"].num(), 1) << "the fading begins in frame 113";
  auto chaos = flow::instance(g.state_at(at(113)), "PROCESS_CHAOS")["fields"];
  EXPECT_EQ(chaos["PHASE"].num(), 2) << "the second logo runs in step";
  EXPECT_NEAR(chaos["logo_alpha"].num(), 1, 1e-9);
  // Both factors come from the state of the same frame, so the two logos must advance together for
  // the ratio of 2 to hold.
  EXPECT_NEAR(chaos["factor2"].num(), 2 * logo(113)["factor2"].num(), 1e-9);
  EXPECT_EQ(g.state_at(at(184))["room_speed"].num(), 15);
  EXPECT_EQ(g.state_at(at(185))["room_speed"].num(), 30) << "the speed returns in frame 185";
  EXPECT_EQ(g.state_at(at(187))["room"].str(), "PLACE_LOGO");
  EXPECT_EQ(g.state_at(at(188))["room"].str(), "room_DARKempty");
  EXPECT_EQ(g.state_at(at(188))["room_speed"].num(), 30);
}

TEST(LogoScreen, ConfirmSkipsOnceAndTakesThirtyFrames) {
  // Presses in the converge, hold and radiate phases, and one late enough that the animation's
  // own end would come first: the skip holds the room for its whole 30 frames.
  for (long n : {5L, 50L, 100L, 170L}) {
    Game g;
    const long l = flow::kLogoNatural;
    long press = l + n - 1;
    // The Return and the second Z land inside the running skip, 4 and 10 frames after the press
    // that started it.
    g.keys(std::to_string(press) + " tap Z\n" + std::to_string(press + 4) + " tap Return\n" +
           std::to_string(press + 10) + " tap Z\n");
    auto r =
        g.run(flow::frames_args(press + 31, {press, press + 12, press + 26, press + 27, press + 29, press + 30}, g));
    ASSERT_EQ(r.status, 0) << r.err;
    auto logo = flow::instance(g.state_at(press + 12), "PROCESS_LOGO")["fields"];
    EXPECT_EQ(logo["skipped"].num(), 1) << n;
    // The press's own frame counts as 1, so 12 frames later the timer reads 13; a restart by the Z
    // at press + 10 would leave it at 3.
    EXPECT_EQ(logo["skiptimer"].num(), 13) << "later presses do not restart the count, press at " << n;
    EXPECT_EQ(instances_of(g.state_at(press + 12), "FadeOut").size(), 1u) << n;
    EXPECT_EQ(flow::instance(g.state_at(press), "FadeOut")["fields"]["fadespeed"].num(), 0.04);
    // For the press in frame 170, press + 26 is logo frame 196, past frame 185 where the animation
    // itself brings the speed back to 30, so 15 is expected for the earlier presses only.
    if (n < 150) { EXPECT_EQ(g.state_at(press + 26)["room_speed"].num(), 15) << n; }
    // The speed returns three frames before the room changes, the same gap as between frames 185
    // and 188 of an unskipped logo.
    EXPECT_EQ(g.state_at(press + 27)["room_speed"].num(), 30) << n;
    EXPECT_EQ(g.state_at(press + 29)["room"].str(), "PLACE_LOGO") << n;
    EXPECT_EQ(g.state_at(press + 30)["room"].str(), "room_DARKempty") << n;
    EXPECT_EQ(g.state_at(press + 30)["room_speed"].num(), 30) << n;
  }
}
