// The real window on an X server with no window manager: its name, and the picture scaled
// into the size the window really has, whatever a fullscreen request did.
#include <gtest/gtest.h>

#include "app/window_scale.h"
#include "tests/support/drive.h"
#include "tests/support/harness.h"
#include "tests/support/picture.h"
#include "tests/support/xserver.h"

using testsupport::Drive;
using testsupport::Game;
using testsupport::Picture;
using testsupport::XServer;

namespace {

// Screen pixels inside the window that are not what the picture scaled into the window's
// own size puts there (each window pixel the picture pixel under its centre, black around).
long wrong_pixels(const Picture& screen, const XServer::Rect& win, const Picture& pic) {
  const app::Viewport v = app::fit_viewport(win.w, win.h, pic.w, pic.h);
  long wrong = 0;
  for (int y = 0; y < win.h; ++y)
    for (int x = 0; x < win.w; ++x) {
      int sx = win.x + x, sy = win.y + y;
      if (sx >= screen.w || sy >= screen.h) continue;
      bool inside = x >= v.x && x < v.x + v.w && y >= v.y && y < v.y + v.h;
      int want[3] = {0, 0, 0};
      if (inside) {
        int px = int((2L * (x - v.x) + 1) * pic.w / (2L * v.w)), py = int((2L * (y - v.y) + 1) * pic.h / (2L * v.h));
        for (int k = 0; k < 3; ++k) want[k] = pic.c(px, py, k);
      }
      for (int k = 0; k < 3; ++k)
        if (screen.c(sx, sy, k) != want[k]) {
          ++wrong;
          break;
        }
    }
  return wrong;
}

}  // namespace

TEST(Window, F4WithoutAWindowManagerKeepsThePictureWholeInTheWindow) {
  XServer x(1920, 1080);
  if (!x.ok()) GTEST_SKIP() << x.why();
  Game g;
  // A missing stats file would be said in a message box, which waits for a click.
  g.write("config/zorbo_config.ini", testsupport::read_file(std::string(ZORBO_PLAY_DIR) + "/config/zorbo_config.ini"));
  Drive d(g, {"--room", "room_DARKempty", "--seed", "1"}, ZORBO_BIN, x.display());
  // Twice the view fits the display: the window is 1280x960 from the second frame.
  const char* stages[] = {"as opened", "after F4", "after F4 again"};
  for (int stage = 0; stage < 3; ++stage) {
    SCOPED_TRACE(stages[stage]);
    if (stage > 0) { EXPECT_EQ(d.tap("F4"), "ok"); }
    d.step(stage == 0 ? 40 : 10);
    // The window keeps the game's name until a screen sets a caption of its own.
    XServer::Rect win = x.window("Zorbo");
    ASSERT_EQ(win.w, 1280);
    ASSERT_EQ(win.h, 960);
    ASSERT_EQ(d.send("shot " + g.path("shown.png")), "ok");
    Picture pic, screen;
    ASSERT_TRUE(pic.load(g.path("shown.png")));
    ASSERT_TRUE(x.grab(screen));
    EXPECT_EQ(wrong_pixels(screen, win, pic), 0);
  }
  EXPECT_EQ(d.quit(), 0);
}

TEST(Window, TheCaptionIsTheGamesNameUntilAScreenSetsItsOwn) {
  struct Case {
    const char* room;
    const char* caption;
  } const cases[] = {{"", "Zorbo"}, {"room_DARKempty", "Zorbo"}, {"room_contact", "CONTACT"}, {"room_unused", ""}};
  for (const Case& c : cases) {
    Game g;
    std::vector<std::string> args = {"--frames", "40", "--seed", "1"};
    if (*c.room) args.insert(args.end(), {"--room", c.room});
    auto r = g.run(args);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.state["caption"].str(), c.caption) << c.room;
  }
}
