// The party panel: where each box stands, how the current hero's box rises and falls, and
// what the boxes show.
#include <cstdlib>
#include <vector>

#include "battle/panel/charbox.h"
#include "tests/panel/fixture.h"

namespace {

using battle::PanelHost;
using battle::PanelState;

TEST(PanelLayout, BoxesStandByPartySizeAndSlot) {
  struct Case {
    double total, slot, x;
  };
  const Case cases[] = {{3, 0, 0},   {3, 1, 212}, {3, 2, 424}, {2, 0, 106}, {2, 1, 326},
                        {1, 0, 212}, {2, 2, 0},   {1, 1, 0},   {0, 0, 0},   {3, -1, 0}};
  for (const Case& c : cases) {
    PanelState s;
    s.chartotal = c.total;
    EXPECT_EQ(battle::charbox_x(s, c.slot), c.x) << c.total << " heroes, slot " << c.slot;
  }
}

TEST(PanelLayout, TheCurrentBoxRisesToMinus32AndFallsBackInThreeFrames) {
  double m = 0;
  for (double want : {-12, -18, -24, -26, -28, -30, -32, -32}) EXPECT_EQ(m = battle::panel_rise(m), want);
  for (double want : {-17, -2, 0, 0}) EXPECT_EQ(m = battle::panel_fall(m), want);
  EXPECT_EQ(battle::panel_rise(-40), -64);  // a value pushed past the top leaves at once
}

class PanelDraw : public Panel {
 protected:
  // The heroes in slots 0.. and their HP (by hero id - 1).
  PanelHost* host(std::initializer_list<double> party) {
    core::Global& gl = core::g();
    size_t i = 0;
    for (double h : party) gl.char_[i++] = h;
    for (int h = 1; h <= 3; ++h) gl.hp[h] = gl.maxhp[h] = 100;
    gl.fighting = 1;
    return eng::rt().create<PanelHost>(0, 0);
  }
};

TEST_F(PanelDraw, APartyOfTwoStandsAt106And326) {
  core::Global& gl = core::g();
  host({1, 3});
  gl.charturn = 0;    // the first hero's box rises, in cyan
  gl.charselect = 1;  // the second's frame is in focus colour too, so it shows apart from the strip
  frames(10);
  const int top = 328 - 32 - 2;  // the raised frame's top line
  EXPECT_EQ(pixel(106, top + 1), 16776960u);
  EXPECT_EQ(pixel(318, top + 1), 16776960u);
  EXPECT_NE(pixel(105, top + 1), 16776960u);
  EXPECT_NE(pixel(319, top + 1), 16776960u);
  EXPECT_EQ(pixel(326, 327), 65280u);
  EXPECT_EQ(pixel(538, 327), 65280u);
  EXPECT_NE(pixel(325, 327), 65280u);
  EXPECT_NE(pixel(539, 327), 65280u);
}

// The bar's left half and its fill, one row through the middle of the bar.
uint32_t hp_bar_pixel(int xchunk, int dx) { return pixel(xchunk + 128 + dx, 336 + 15); }

TEST_F(PanelDraw, HpNumbersAndBarFollowTheHerosHp) {
  core::Global& gl = core::g();
  host({1, 2, 3});
  gl.charturn = 3;
  gl.hp[1] = 50;   // half: the fill reaches 128 + 38
  gl.hp[2] = 25;   // a quarter: yellow numbers
  gl.hp[3] = -10;  // down: red numbers, no fill
  frames(2);
  EXPECT_EQ(hp_bar_pixel(0, 0), 16776960u);
  EXPECT_EQ(hp_bar_pixel(0, 38), 16776960u);
  EXPECT_EQ(hp_bar_pixel(0, 39), 128u);
  EXPECT_EQ(hp_bar_pixel(424, 0), 128u);
  // The maximum HP, right-aligned at 205, in the colour of the HP.
  auto has_colour = [](int x0, uint32_t c) {
    for (int y = 334; y < 344; ++y)
      for (int x = x0 + 166; x < x0 + 206; ++x)
        if (pixel(x, y) == c) return true;
    return false;
  };
  EXPECT_TRUE(has_colour(0, 0xFFFFFF));
  EXPECT_FALSE(has_colour(0, 65535));
  EXPECT_TRUE(has_colour(212, 65535));
  EXPECT_TRUE(has_colour(424, 255));
  EXPECT_FALSE(has_colour(424, 0xFFFFFF));
}

// The middle of a command button's black inside, on the raised box's button row.
uint32_t button_pixel(int xchunk, int button) { return pixel(xchunk + 15 + 35 * button + 4, 333 + 21); }

TEST_F(PanelDraw, SpareAndMagicGlowOnlyWhenTheyMayBeUsedAndOnlyForTheChoosingHero) {
  struct Case {
    const char* name;
    double charturn, mercy, tired, tension, encounterno;
    bool spare, magic;  // glow on the choosing hero's panel
  };
  const Case cases[] = {
      {"nothing to spare", 1, 99, 0, 100, 0, false, false},   {"spareable", 1, 100, 0, 100, 0, true, false},
      {"tired, second hero", 1, 0, 1, 100, 0, false, false},  {"tired, third hero", 2, 0, 1, 40, 0, false, true},
      {"tired, too little TP", 2, 0, 1, 39, 0, false, false}, {"tired, the arena", 2, 0, 1, 100, 31, false, false},
  };
  for (const Case& c : cases) {
    SetUp();
    core::Global& gl = core::g();
    host({1, 2, 3});
    gl.charturn = c.charturn;
    gl.monster[0] = 1;
    frames(8);
    const int xchunk = static_cast<int>(212 * c.charturn);
    const uint32_t plain_spare = button_pixel(xchunk, 3), plain_magic = button_pixel(xchunk, 1);
    gl.mercymod[0] = c.mercy;
    gl.monsterstatus[0] = c.tired;
    gl.tension = c.tension;
    gl.encounterno = c.encounterno;
    frames(1);
    EXPECT_EQ(button_pixel(xchunk, 3) != plain_spare, c.spare) << c.name;
    EXPECT_EQ(button_pixel(xchunk, 1) != plain_magic, c.magic) << c.name;
    // A monster out of battle makes nothing glow.
    gl.monster[0] = 0;
    frames(1);
    EXPECT_EQ(button_pixel(xchunk, 3), plain_spare) << c.name;
    EXPECT_EQ(button_pixel(xchunk, 1), plain_magic) << c.name;
  }
}

TEST_F(PanelDraw, TheMenuFormDrawsNoButtonsAndRaisesNoBox) {
  core::Global& gl = core::g();
  PanelHost* h = host({1, 2, 3});
  gl.fighting = 0;
  gl.charturn = 3;
  gl.charselect = 3;  // every box in focus
  h->bp = h->bpy = 60;
  frames(3);
  EXPECT_EQ(h->mmy, (std::array<double, 3>{0, 0, 0}));
  // The boxes' top lines, each in its hero's colour, 60 px above the bottom edge.
  EXPECT_EQ(pixel(1, 419), 16776960u);
  EXPECT_EQ(pixel(213, 419), 16711935u);
  EXPECT_EQ(pixel(425, 419), 65280u);
}

}  // namespace

// The hurt head and the head chosen in the menu are pictures of their own, for every hero.
TEST_F(PanelDraw, HurtAndChosenHeadsAreTheirOwnPictures) {
  for (const char* name : {"spr_headtarn", "spr_headwenda", "spr_headoberin"}) {
    SCOPED_TRACE(name);
    const eng::Sprite* s = eng::sprite_get(eng::sprite_find(name));
    ASSERT_NE(s, nullptr);
    ASSERT_GT(s->frames.size(), 7u);
    const auto& normal = s->frames[0].px;
    EXPECT_NE(s->frames[5].px, normal);  // hurt
    EXPECT_NE(s->frames[7].px, normal);  // chosen
    EXPECT_NE(s->frames[5].px, s->frames[7].px);
  }
}
