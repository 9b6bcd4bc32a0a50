// The CONFIG page end to end: the list's toggles, the master volume by held keys with its tick
// timing, the quit page.
#include <gtest/gtest.h>

#include "tests/party_menu/menu_run.h"

using namespace menu;

namespace {
// Leaves the cursor on the list's first row, the volume. The tests count their Downs from there:
// controls 1, visuals 2, fullscreen 3, autorun 4, quit 5, back 6.
void open_config(Script& s) { s.tap("Left Left Z"); }
}  // namespace

TEST(ConfigPage, TogglesFlipTheirSettingAndCancelLeaves) {
  Game g;
  Script s;
  open_config(s);
  s.tap("Down Down");
  const long visuals = s.tap("Z");
  s.tap("Down");
  const long fullscreen = s.tap("Z");
  s.tap("Down");
  const long autorun = s.tap("Z");
  const long again = s.tap("Z");
  // From row 4 three steps would lead to 7; the list has to hold the cursor at 6.
  s.tap("Down Down Down");
  const long bottom = s.now() - kGap;
  const long back = s.tap("Z");
  // The frame after the fullscreen press is looked at too, since the request must be gone one
  // frame later.
  auto r = play(g, s, {visuals, fullscreen, fullscreen + 1, autorun, again, bottom, back});
  EXPECT_EQ(G(r[visuals])["flag"]["8"].num(), 1);
  EXPECT_EQ(flow::instance(r[fullscreen], "TimeKeeper")["fields"]["fullscreen_toggle"].num(), 1);
  EXPECT_EQ(flow::instance(r[fullscreen + 1], "TimeKeeper")["fields"]["fullscreen_toggle"].num(), 0)
      << "served by the frame service";
  EXPECT_EQ(G(r[autorun])["flag"]["11"].num(), 1);
  EXPECT_TRUE(G(r[again])["flag"]["11"].is_null()) << "flipped back to 0";
  EXPECT_EQ(at(r[bottom], "submenucoord", 30), 6) << "the list stops at its last row";
  EXPECT_EQ(num(r[back], "menuno"), 0) << "返回 leaves";
  EXPECT_FALSE(g.exists("config_options.ini")) << "the settings last for the run only";
}

TEST(ConfigPage, VolumeMovesEveryHeldFrameAndTicksEveryThird) {
  Game g;
  Script s;
  open_config(s);
  s.tap("Z");
  const long t0 = s.now();
  // At 0.02 a frame the volume is empty after 50 frames, so the last ten held frames push against
  // the lower limit.
  s.hold("Left", 60);  // from 1 down to 0 and a little more
  const long t1 = s.now();
  s.hold("Right", 10);
  const long done = s.tap("Z");
  std::vector<long> frames;
  for (long f = t0; f < t0 + 10; ++f) frames.push_back(f);
  frames.push_back(t1 - 2);
  for (long f = t1; f < t1 + 10; ++f) frames.push_back(f);
  frames.push_back(done);
  auto r = play(g, s, frames);
  auto vol = [&](long f) { return G(r[f])["flag"]["17"].num(); };
  auto buf = [&](long f) { return controller(r[f])["sndbuffer"].num(); };
  for (long k = 0; k < 10; ++k) {
    EXPECT_NEAR(vol(t0 + k), 1 - 0.02 * static_cast<double>(k + 1), 1e-9) << k;
    // The buffer is set to 2 on a tick and then counts down: 2, 1, 0, and 2 again on the fourth
    // held frame.
    EXPECT_EQ(buf(t0 + k), k % 3 == 0 ? 2 : 2 - k % 3) << "ticks on held frames 1, 4, 7, 10";
  }
  EXPECT_NEAR(vol(t1 - 2), 0, 1e-9) << "never below 0";
  // The first step up must already give 0.02; an amount carried below 0 would delay the rise. The
  // tolerance absorbs the rounding of repeated steps.
  for (long k = 0; k < 10; ++k) EXPECT_NEAR(vol(t1 + k), 0.02 * static_cast<double>(k + 1), 1e-9) << k;
  EXPECT_EQ(num(r[done], "submenu"), 30);
}

TEST(ConfigPage, EscapeOnTheQuitPageEndsTheGameAndCancelGoesBack) {
  {
    Game g;
    Script s;
    open_config(s);
    s.tap("Down Down Down Down Down");
    const long quit = s.tap("Z");
    const long back = s.tap("X");
    auto r = play(g, s, {quit, back});
    EXPECT_EQ(num(r[quit], "submenu"), 34);
    EXPECT_EQ(num(r[back], "submenu"), 30);
  }
  Game g;
  Script s;
  open_config(s);
  s.tap("Down Down Down Down Down Z");
  const long esc = s.tap("Escape");
  g.keys(flow::fast_keys() + s.text());
  // The run is allowed 30 frames past the press, so a last state that carries the frame of the
  // press shows that Escape ended the game, not the frame limit.
  auto r = g.run({"--frames", std::to_string(esc + 30), "--seed", "7"});
  ASSERT_EQ(r.status, 0);
  EXPECT_EQ(r.state["frame"].num(), esc);
}
