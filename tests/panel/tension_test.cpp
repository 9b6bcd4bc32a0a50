// The tension bar: the percent on the 0..250 scale, the fill's chase, the cost preview, the
// slides.
#include <cmath>
#include <cstdlib>

#include "battle/panel/tension_bar.h"
#include "tests/panel/fixture.h"

namespace {

using battle::TensionBar;

TEST_F(Panel, PercentIsFlooredOnTheMaxtensionScale) {
  const double cases[][2] = {{0, 0}, {1, 0}, {2.5, 1}, {125, 50}, {249, 99}, {250, 100}};
  for (const auto& c : cases) EXPECT_EQ(TensionBar::percent(c[0]), c[1]) << c[0];
}

TEST(TensionChase, EachTestSeesTheGapTheLastLeftAndSmallGapsSnap) {
  struct Case {
    double current, apparent, want;
  };
  const Case cases[] = {
      {0, 150, 16},                           // gaps 150, 148, 146, 143, 139: +2 +2 +3 +4 +5
      {0, 60, 11},                            // the last gap (49) is not above 100
      {0, 30, 7},    {0, 13, 4}, {0, 12, 2},  // the second test sees 10, not above 10
      {0, 4, 4},                              // +2, then a gap of 2 snaps
      {150, 0, 134},                          // the same downward
      {10, 8, 8},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TensionBar::chase(c.current, c.apparent), c.want) << c.current << " -> " << c.apparent;
}

class Bar : public Panel {
 protected:
  TensionBar* bar(double tension) {
    core::g().tension = tension;
    core::g().tensionselect = 33;
    TensionBar* b = eng::rt().create<TensionBar>(0, 0);
    EXPECT_EQ(core::g().tensionselect, 0);  // a new bar starts without a preview
    return b;
  }
  // Where the fill's top stands for a TP value, for a bar at rest.
  static int level(const TensionBar& b, double tp) { return static_cast<int>(b.y + 196 - tp / 250 * 196); }
};

TEST_F(Bar, SlidesInFromTheLeftAndStops) {
  TensionBar* b = bar(0);
  EXPECT_EQ(b->x, -40);
  EXPECT_EQ(b->y, 40);
  frames(20);
  const double rest = b->x;
  EXPECT_GT(rest, 0);
  frames(5);
  EXPECT_EQ(b->x, rest);
  b->disappear = 1;
  frames(20);
  EXPECT_EQ(b->disappear, 1.5);
  EXPECT_LT(b->x + 25, 0);  // gone off the left edge
  b->disappear = 2;
  frames(25);
  EXPECT_EQ(b->disappear, 2.5);
  EXPECT_EQ(b->x, rest);
}

TEST_F(Bar, ShownTpMovesTwentyAFrameAndTheFillTrailsIt) {
  TensionBar* b = bar(0);
  core::g().tension = 70;
  frames(1);
  EXPECT_EQ(b->apparent, 20);
  EXPECT_EQ(b->current, 4);  // the gap of 20: +2, then +2 more (18 is above 10)
  frames(2);
  EXPECT_EQ(b->apparent, 60);
  frames(1);
  EXPECT_EQ(b->apparent, 70);  // within 20: snaps
  frames(40);
  EXPECT_EQ(b->current, 70);
  core::g().tension = 250;
  frames(20);
  EXPECT_EQ(b->maxed, 1);
  core::g().tension = 249;
  frames(2);
  EXPECT_EQ(b->maxed, 0);
}

TEST_F(Bar, ACostAboveTheTpTurnsThePreviewDarkGreyDownToTheBottom) {
  TensionBar* b = bar(50);
  frames(20);
  const int x = static_cast<int>(b->x) + 10;
  const uint32_t orange = 4235519;
  EXPECT_EQ(pixel(x, level(*b, 25)), orange);
  core::g().tensionselect = 20;  // affordable: a pale band from the top of the fill down 20 TP
  frames(1);
  const uint32_t band = pixel(x, level(*b, 45));
  EXPECT_NE(band, orange);
  EXPECT_EQ(pixel(x, level(*b, 25)), orange);
  core::g().tensionselect = 100;  // dearer than the TP: dark grey to the bottom
  frames(1);
  const uint32_t grey = eng::merge_colour(orange, 4210752, 0.7);
  for (double tp : {45.0, 25.0, 6.0}) {
    const uint32_t p = pixel(x, level(*b, tp));
    for (int sh : {0, 8, 16})
      EXPECT_LE(std::abs(int((p >> sh) & 255) - int((grey >> sh) & 255)), 2) << tp << " TP, channel " << sh;
  }
}

TEST_F(Bar, TimerFiveEndsIt) {
  TensionBar* b = bar(0);
  b->alarm[5] = 3;
  frames(2);
  EXPECT_TRUE(eng::rt().exists<TensionBar>());
  frames(1);
  EXPECT_FALSE(eng::rt().exists<TensionBar>());
}

}  // namespace
