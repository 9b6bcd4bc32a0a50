// Pictures of the dialogue box: the dark box with its frame, jewels, portrait and text; the
// light boxes; the jewels held still; the choice labels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/dialogue/support.h"
#include "tests/support/picture.h"

using namespace dialogue_test;

namespace {

using testsupport::Picture;

Picture load(const std::string& path) {
  Picture p;
  EXPECT_TRUE(p.load(path)) << path;
  return p;
}

TEST(DialoguePicture, DarkBoxWithWendasPortrait) {
  DialogueRun d(std::string("darkzone=1\ntyper=6\nmsg0=\"\\TX \\F0 \\E1 \\FS \\TS %\"\n") +
                "msg1=\"*你能看到我…?&*你好。/\"\n");
  d.run(61, {}, {}, {60});
  Picture p = load(d.shot(60));
  ASSERT_EQ(p.w, 640);
  // The frame's bright line runs along all four sides, the box inside is black.
  for (int x : {60, 300, 580}) {
    EXPECT_TRUE(p.white(x, 320)) << x;
    EXPECT_TRUE(p.white(x, 470)) << x;
  }
  for (int y : {360, 400, 440}) {
    EXPECT_TRUE(p.white(32, y)) << y;
    EXPECT_TRUE(p.white(607, y)) << y;
  }
  EXPECT_EQ(p.lit(420, 400, 590, 455), 0) << "the empty part of the box is black";
  EXPECT_GT(p.lit(0, 0, 640, 300), 100000) << "the room shows above the box";
  // A blue jewel on each corner.
  auto blue = [&](int x, int y) { return p.b(x, y) > p.r(x, y) + 60 && p.b(x, y) > 150; };
  for (auto [x0, y0] : {std::pair{24, 312}, {585, 312}, {24, 447}, {585, 447}})
    EXPECT_GT(p.count(x0, y0, x0 + 32, y0 + 32, blue), 10) << x0 << "," << y0;
  // The portrait: crimson hair and skin in its place left of the text, nothing of it beyond.
  auto hair = [&](int x, int y) { return p.r(x, y) > 150 && p.g(x, y) < 90 && p.b(x, y) < 120; };
  auto skin = [&](int x, int y) { return p.r(x, y) > 220 && p.g(x, y) > 170 && p.b(x, y) > 130; };
  EXPECT_GT(p.count(64, 350, 170, 460, hair), 800);
  EXPECT_GT(p.count(64, 350, 170, 460, skin), 600);
  EXPECT_EQ(p.count(170, 330, 600, 465, hair), 0);
  // The text beside the face, white on black.
  EXPECT_GT(p.count(174, 340, 420, 400, [&](int x, int y) { return p.white(x, y); }), 100);
}

TEST(DialoguePicture, LightBoxesTopAndBottom) {
  // The light world's view is 320 x 240, drawn at twice that size.
  struct Case {
    const char* what;
    std::string world;
    int white_top, white_bottom;  // rows of the view
  } cases[] = {
      {"bottom", "", 160, 235},
      {"top", "leader=1\nleader_y=200\n", 5, 80},
  };
  for (const Case& c : cases) {
    DialogueRun d("darkzone=0\ntyper=5\nfc=2\nmsg0=\"*你好。/\"\n" + c.world);
    d.run(31, {}, {}, {30});
    Picture p = load(d.shot(30));
    const int t = 2 * c.white_top, b = 2 * c.white_bottom + 1;
    EXPECT_TRUE(p.white(320, t)) << c.what;
    EXPECT_TRUE(p.white(320, t + 5)) << c.what;
    EXPECT_TRUE(p.black(320, t + 6)) << c.what;
    EXPECT_TRUE(p.white(320, b)) << c.what;
    EXPECT_TRUE(p.black(320, b - 6)) << c.what;
    EXPECT_FALSE(p.white(320, b + 1)) << c.what;
    EXPECT_TRUE(p.white(32, (t + b) / 2)) << c.what;
    EXPECT_TRUE(p.white(609, (t + b) / 2)) << c.what;
    EXPECT_FALSE(p.white(610, (t + b) / 2)) << c.what;
    // Oberin's portrait at the face's place: view (22, 10) from the box's face point.
    const int fy = 2 * (c.white_top + 15);
    EXPECT_GT(p.lit(44, fy - 20, 170, fy + 110), 3000) << c.what;
  }
}

TEST(DialoguePicture, TheCornerJewelsGlintUnlessVisualsAreSimplified) {
  // The jewels show frame cur_jewel / 10: a different frame 10 draws later.
  for (int simple : {0, 1}) {
    DialogueRun d("darkzone=1\nflag8=" + std::to_string(simple) + "\nmsg0=\"*好。/\"\n");
    d.run(16, {}, {}, {5, 15});
    Picture a = load(d.shot(5)), b = load(d.shot(15));
    EXPECT_EQ(a.same_region(b, 24, 312, 56, 344), simple == 1) << "flag[8] " << simple;
    EXPECT_TRUE(a.same_region(b, 100, 312, 500, 330)) << "the edges never change";
  }
}

TEST(DialoguePicture, ChoiceLabelsComeOneFrameAfterTheHeart) {
  // A three-way choice in the light world with the phone call's labels: "1" and "2" a line
  // lower at the left and right, "3" on the top line between them. The writer summons the box
  // in its first frame (R + 1); Up held picks option 2 from the box's third frame.
  DialogueRun d(
      "darkzone=0\ntyper=1\nmsg0=\"\\C3 \"\nchoicemsg0=\"#1\"\nchoicemsg1=\"#2\"\n"
      "choicemsg2=\"3\"\nchoicemsg3=\" \"\n");
  Keys keys;
  keys.add(1, "down Up");
  d.run(7, keys, {2, 4}, {2, 3, 5});
  Picture first = load(d.shot(2)), second = load(d.shot(3)), picked = load(d.shot(5));
  auto red = [](const Picture& p) {
    return [&p](int x, int y) { return p.r(x, y) > 200 && p.g(x, y) < 80 && p.b(x, y) < 80; };
  };
  // The heart starts at view (140, 191).
  EXPECT_GT(first.count(280, 382, 296, 396, red(first)), 20);
  EXPECT_EQ(first.lit(40, 326, 600, 466) - first.lit(280, 382, 296, 396), 0) << "no labels yet";
  Json s = d.at(4);
  Json neo = fields(s, "ChoicerNeo");
  ASSERT_FALSE(neo.is_null());
  auto px = [](double v) { return int(2 * v); };
  // Labels 0 and 1 on their second line, label 1 ending at view x 292.
  const int line2 = px(neo["texty"][0].num()) + 20;
  EXPECT_GT(second.lit(px(neo["textx"][0].num()), line2, px(neo["textx"][0].num()) + 30, line2 + 30), 5);
  EXPECT_GT(second.lit(px(neo["textx"][1].num()), line2, 584, line2 + 30), 5);
  EXPECT_EQ(second.lit(585, 326, 600, 466), 0) << "label 1 ends at 292";
  EXPECT_GT(second.lit(px(neo["textx"][2].num()), px(neo["texty"][2].num()), px(neo["textx"][2].num()) + 30,
                       px(neo["texty"][2].num()) + 20),
            5);
  // Option 2 is picked: its label yellow, the heart beside it.
  auto yellow = [&](int x, int y) { return picked.r(x, y) > 200 && picked.g(x, y) > 200 && picked.b(x, y) < 80; };
  EXPECT_GT(picked.count(px(neo["textx"][2].num()), px(neo["texty"][2].num()), px(neo["textx"][2].num()) + 30,
                         px(neo["texty"][2].num()) + 24, yellow),
            5);
  EXPECT_EQ(picked.count(40, 330, 600, 470, yellow) - picked.count(px(neo["textx"][2].num()), px(neo["texty"][2].num()),
                                                                   px(neo["textx"][2].num()) + 30,
                                                                   px(neo["texty"][2].num()) + 24, yellow),
            0)
      << "only the picked label is yellow";
  const int hx = px(neo["heartx"][2].num()), hy = px(neo["hearty"][2].num());
  EXPECT_GT(picked.count(hx, hy, hx + 16, hy + 14, red(picked)), 20);
}

}  // namespace
