// What the menus draw, read back from saved frames: the colours that tell a tired monster,
// a spell that fits it and a cost, in the menus over the bottom panel.
#include "tests/battle/battle_run.h"
#include "tests/support/picture.h"

namespace {

using namespace battle_test;
using testsupport::Picture;

struct Rgb {
  int r, g, b;
};
constexpr Rgb kAqua{0, 179, 255};  // cyan 30 % toward blue
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kOrange{255, 160, 64};
constexpr Rgb kGreen{0, 255, 0};

int count(const Picture& p, int x0, int y0, int x1, int y1, Rgb c) {
  return p.count(x0, y0, x1, y1,
                 [&](int x, int y) { return p.r(x, y) == c.r && p.g(x, y) == c.g && p.b(x, y) == c.b; });
}

TEST(MenuPicture, TiredMonsterAndThePacifySpellShowInAqua) {
  Game g;
  g.fixture("fx_battle_menus_tired");
  // The first hero opens the monster list and goes back; the first two DEFEND; the third
  // opens MAGIC.
  g.keys("60 tap Z\n63 tap X\n66 tap Left\n69 tap Z\n72 tap Left\n75 tap Z\n78 tap Right\n81 tap Z\n");
  auto r = g.run(
      {"--seed", "1", "--frames", "83", "--shot", "61:" + g.path("list.png"), "--shot", "82:" + g.path("spells.png")});
  ASSERT_EQ(r.status, 0) << r.err;
  Picture list, spells;
  ASSERT_TRUE(list.load(g.path("list.png")));
  ASSERT_TRUE(spells.load(g.path("spells.png")));

  // Monster list: the soul cursor, the tired name in aqua with its mark, the full HP bar.
  EXPECT_GT(list.count(55, 385, 71, 399, [&](int x, int y) { return list.r(x, y) > 200 && list.g(x, y) < 80; }), 40);
  EXPECT_GT(count(list, 80, 375, 160, 405, kAqua), 30);
  EXPECT_EQ(count(list, 80, 375, 160, 405, kWhite), 0);
  EXPECT_GT(list.lit(150, 380, 200, 400), 5);  // the tired mark after the name
  EXPECT_EQ(count(list, 511, 381, 589, 394, kGreen), 78 * 13);

  // Spell grid: Pacify in aqua while a monster is tired, the other spell white, the cost in
  // orange as a percentage.
  EXPECT_GT(count(spells, 30, 375, 100, 405, kAqua), 30);
  EXPECT_EQ(count(spells, 30, 375, 100, 405, kWhite), 0);
  EXPECT_GT(count(spells, 260, 375, 360, 405, kWhite), 30);
  EXPECT_GT(count(spells, 500, 440, 600, 470, kOrange), 20);
}

}  // namespace

TEST(PanelPicture, TheBottomPanelsBandsAreTwoRowsEach) {
  Game g;
  g.fixture("fx_battle_menus");
  auto r = g.run({"--seed", "1", "--frames", "75", "--shot", "75:" + g.path("panel.png")});
  ASSERT_EQ(r.status, 0) << r.err;
  Picture p;
  ASSERT_TRUE(p.load(g.path("panel.png")));
  // Right of the heroes' boxes: the panel's top at 480 - 152 = 328, a band just above it and
  // one 34 rows into it, in the border colour (purple darkened, mixed with dark grey).
  const Rgb band{51, 32, 51};
  auto is = [&](int y, Rgb c) { return p.r(638, y) == c.r && p.g(638, y) == c.g && p.b(638, y) == c.b; };
  for (int y : {326, 327, 362, 363}) EXPECT_TRUE(is(y, band)) << y;
  for (int y : {328, 361, 364}) EXPECT_TRUE(p.black(638, y)) << y;
}
