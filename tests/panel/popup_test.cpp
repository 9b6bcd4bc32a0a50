// Popup numbers and labels: what they show, in which colour, and how long they stay.
#include "battle/base/dmg_writer.h"
#include "tests/panel/fixture.h"

namespace {

using battle::DmgWriter;

TEST(PopupKinds, LabelChoiceByDamageTypeAndMessage) {
  struct Case {
    double damage, type, message, shown;
  };
  const Case cases[] = {
      {24, DmgWriter::kHurt, 0, DmgWriter::kNumber},
      {0, DmgWriter::kHero1, 0, DmgWriter::kMiss},    // a hit of 0 misses
      {0, DmgWriter::kHeal, 0, DmgWriter::kMiss},     // so does a heal of 0
      {30, DmgWriter::kHeal, 3, DmgWriter::kFullHp},  // a heal to full HP
      {0, DmgWriter::kHeal, 3, DmgWriter::kMiss},     // a zero misses whatever label was asked
      {12, DmgWriter::kHeal, 4, DmgWriter::kRevived},
      {0, DmgWriter::kHeal, 4, DmgWriter::kMiss},
      {24, DmgWriter::kDown, 0, DmgWriter::kDownLabel},  // the down type always shows its label
      {0, DmgWriter::kDown, 3, DmgWriter::kDownLabel},
      {0, DmgWriter::kAttackUp, 0, DmgWriter::kAttackUpLabel},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DmgWriter::shown(c.damage, c.type, c.message), c.shown)
        << c.damage << " type " << c.type << " message " << c.message;
}

TEST(PopupKinds, ColourByType) {
  const std::pair<double, uint32_t> cases[] = {{-1, 0xFFFFFF},
                                               {0, eng::merge_colour(16776960, 0xFFFFFF, 0.5)},
                                               {1, eng::merge_colour(8388736, 0xFFFFFF, 0.6)},
                                               {2, eng::merge_colour(65280, 0xFFFFFF, 0.5)},
                                               {3, 65280},
                                               {4, 255},
                                               {99, 0xFFFFFF},
                                               {7, 0xFFFFFF}};
  for (const auto& [type, colour] : cases) EXPECT_EQ(DmgWriter::colour_of(type), colour) << type;
  EXPECT_EQ(DmgWriter::colour_of(1), eng::make_colour(0xCC, 0x99, 0xCC));  // purple 60 % toward white
}

class Popups : public Panel {
 protected:
  static DmgWriter* popup(double x, double y, double type, double damage, double delay = 2) {
    DmgWriter* d = eng::rt().create<DmgWriter>(x, y);
    d->type = type;
    d->damage = damage;
    d->delay = delay;
    return d;
  }
  // Pixels of a colour in a box around a popup's anchor.
  static int count(double x, double y, uint32_t colour) {
    int n = 0;
    for (int j = int(y) - 10; j < int(y) + 40; ++j)
      for (int i = int(x) - 40; i < int(x) + 120; ++i)
        if (i >= 0 && j >= 0 && i < 640 && j < 480 && pixel(i, j) == colour) ++n;
    return n;
  }
};

TEST_F(Popups, WaitsItsDelayUnseenThenPopsBouncesAndFadesUpward) {
  DmgWriter* d = popup(100, 200, DmgWriter::kDown, 0, 5);
  const eng::Id id = d->id;
  frames(4);
  EXPECT_EQ(count(100, 200, 255), 0);
  EXPECT_EQ(d->hspeed(), 0);
  frames(1);
  EXPECT_GT(count(100, 200, 255), 0);
  EXPECT_EQ(d->hspeed(), 9);  // 10 at the start, then one less each frame
  EXPECT_GE(d->vstart, -7);
  EXPECT_LT(d->vstart, -5);
  // It never sinks below its start line and comes to rest on it after two bounces.
  double lowest = 0;
  for (int f = 0; f < 30; ++f) {
    frames(1);
    lowest = std::max(lowest, d->y);
  }
  EXPECT_LE(lowest, 200);
  EXPECT_EQ(d->bounces, 2);
  EXPECT_EQ(d->y, 200);
  EXPECT_EQ(d->stretch, 1);
  EXPECT_EQ(d->killactive, 0);
  frames(6);  // 36 frames after it began to show
  EXPECT_EQ(d->killactive, 1);
  const double y = d->y;
  frames(1);
  EXPECT_EQ(d->y, y - 4);
  frames(12);
  EXPECT_EQ(eng::rt().find(id), nullptr);
}

TEST_F(Popups, AWaitingPopupHoldsEveryOtherOnScreen) {
  DmgWriter* first = popup(100, 100, DmgWriter::kHurt, 24);
  frames(30);
  DmgWriter* waiting = popup(300, 100, DmgWriter::kHurt, 12, 60);
  frames(59);
  EXPECT_EQ(first->killactive, 0);
  EXPECT_LE(first->killtimer, 1);
  // Both rest their full time once the last one shows.
  frames(30);
  EXPECT_EQ(first->killactive, 0);
  frames(10);
  EXPECT_EQ(first->killactive, 1);
  EXPECT_EQ(waiting->killactive, 1);
}

TEST_F(Popups, ANewPopupRestartsTheOthersButHeals) {
  DmgWriter* hurt = popup(100, 100, DmgWriter::kHurt, 24);
  DmgWriter* heal = popup(300, 100, DmgWriter::kHeal, 24);
  frames(20);
  const double heal_timer = heal->killtimer;
  ASSERT_GT(hurt->killtimer, 10);
  popup(200, 300, DmgWriter::kHero1, 50);
  EXPECT_EQ(hurt->killtimer, 0);
  EXPECT_EQ(heal->killtimer, heal_timer);
}

TEST_F(Popups, NumbersAreRightAlignedAtThirtyPastTheAnchor) {
  popup(100, 100, DmgWriter::kHurt, 88);
  frames(14);  // at rest in x
  int right = -1;
  for (int j = 60; j < 130; ++j)
    for (int i = 60; i < 240; ++i)
      if (pixel(i, j) == 0xFFFFFF) right = std::max(right, i);
  // 10 px of drift, then the number ends at x + 30.
  EXPECT_GE(right, 100 + 45 + 30 - 2);
  EXPECT_LE(right, 100 + 45 + 30);
}

}  // namespace
