// The POWER page end to end: the hero and spell cursors, the costs, the target step that
// opens only for a castable one-hero spell with enough TP and closes when the TP runs short,
// and the stat icons kept off the box's frame.
#include <gtest/gtest.h>

#include "tests/party_menu/menu_run.h"
#include "tests/support/fixture_run.h"
#include "tests/support/picture.h"

using namespace menu;
using testsupport::instances_of;

TEST(PowerPage, SpellCursorStopsAtTheLastSpellAndTheHealPrayerNeedsTP) {
  Game g;
  Script s;
  s.tap("Right Right Z");  // POWER
  s.tap("Right Right");    // Oberin: two spells
  const long list = s.tap("Z");
  const long last = s.tap("Down Down Down");
  const long prayer = s.tap("Z");  // the heal prayer with 0 TP: nothing
  const long back = s.tap("X");
  const long again = s.tap("Z");
  const long top = s.tap("X X");
  auto r = play(g, s, {list, last, prayer, back, again, top});
  EXPECT_EQ(num(r[list], "submenu"), 21);
  EXPECT_EQ(controller(r[list])["deschaver"].num(), 1);
  EXPECT_EQ(at(r[last], "submenucoord", 21), 1);
  EXPECT_EQ(num(r[prayer], "submenu"), 21);
  EXPECT_EQ(num(r[back], "submenu"), 20);
  EXPECT_EQ(at(r[again], "submenucoord", 21), 0) << "the spell cursor starts over";
  EXPECT_EQ(num(r[top], "menuno"), 0);
  EXPECT_EQ(at(r[top], "submenucoord", 20), 2) << "the hero cursor keeps its place";
}

TEST(PowerPage, WithTPTheHealPrayerHealsAHundredEachCastUntilTheTPRunsShort) {
  Game g;
  Script s(testsupport::kFixtureFirstFrame + 20);
  s.tap("Right Right Z Right Right Z Down");
  const long target = s.tap("Z");
  const long first = s.tap("Z");
  s.wait(4);
  const long second = s.tap("Right Z");
  auto d = testsupport::run_room(g, "fixture_setup_tp", s.text(), {target + 1, first, second, second + 1});
  EXPECT_EQ(num(d[target + 1], "submenu"), 22);
  EXPECT_EQ(num(d[target + 1], "charselect"), 0);
  EXPECT_EQ(num(d[first], "tension"), 120);
  auto heals = instances_of(d[first], "HealWriter");
  ASSERT_EQ(heals.size(), 1u);
  EXPECT_EQ(heals[0]["fields"]["healamt"].num(), 100);
  EXPECT_EQ(num(d[first], "submenu"), 22) << "the step stays open while the TP lasts";
  EXPECT_EQ(num(d[second], "tension"), 40);
  EXPECT_EQ(num(d[second + 1], "submenu"), 21) << "closed by itself with 40 TP left";
}

TEST(PowerPage, HeroMovesDrawTheDogNumberOnlyWithCompany) {
  for (bool solo : {false, true}) {
    Game g;
    Script s;
    if (solo) {
      s.tap("Left Z Z");  // MODE, solo on: the room starts again
      s.wait(20);
    }
    s.tap("Right Right Z");
    std::vector<long> moves;
    for (int i = 0; i < 6; ++i) moves.push_back(s.tap("Right"));
    auto r = play(g, s, moves);
    for (long f : moves) {
      const double d = controller(r[f])["dograndom"].num();
      if (solo) {
        EXPECT_EQ(d, 0) << "a lone hero draws nothing";
        EXPECT_EQ(at(r[f], "submenucoord", 20), 0);
      } else {
        EXPECT_GE(d, 1);
        EXPECT_LE(d, 100);
      }
    }
  }
}

TEST(PowerPage, TheStatIconsStandInsideTheBoxFrame) {
  Game g;
  Script s;
  s.tap("Right Right Z");  // POWER
  std::vector<long> shots = {s.now()};
  s.tap("Right");
  shots.push_back(s.now());
  s.tap("Right");
  shots.push_back(s.now());
  g.keys(flow::fast_keys() + s.text());
  std::vector<std::string> args = {"--frames", std::to_string(s.now() + 1), "--seed", "7"};
  for (long f : shots) {
    args.push_back("--shot");
    args.push_back(std::to_string(f) + ":" + g.path(std::to_string(f) + ".png"));
  }
  auto r = g.run(args);
  ASSERT_EQ(r.status, 0) << r.err;
  // The box's left frame (x 40 to 57) runs down unbroken beside the rows as beside the name.
  constexpr int kFrameX0 = 40, kFrameX1 = 58, kRef = 150;
  for (long f : shots) {
    testsupport::Picture p;
    ASSERT_TRUE(p.load(g.path(std::to_string(f) + ".png")));
    for (int y = 200; y < 376; ++y) {
      int differ = 0;
      for (int x = kFrameX0; x < kFrameX1; ++x)
        for (int k = 0; k < 3; ++k) differ += p.c(x, y, k) != p.c(x, kRef, k);
      EXPECT_EQ(differ, 0) << "frame " << f << ", row y " << y;
    }
  }
}
