// The dialogue box end to end in its test room: opening, placement, the portrait, the choice
// boxes and their hand-off, the phone call, and closing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/dialogue/support.h"

using namespace dialogue_test;

namespace {

const char* const kWendaHeader = "msg0=\"\\TX \\F0 \\E0 \\FS \\TS %\"\n";

TEST(DialogueRun, TheBoxOpensOneFrameLaterAndItsPortraitOneFrameAfterThat) {
  DialogueRun d("darkzone=1\ntyper=30\nfc=1\nmsg0=\"*你好。/%\"\n");
  d.run(3, {}, {0, 1, 2});
  Json s0 = d.at(0), s1 = d.at(1), s2 = d.at(2);
  Json box0 = fields(s0, "Dialoguer");
  ASSERT_FALSE(box0.is_null()) << "made in the room's first step";
  EXPECT_EQ(box0["active"].num(), 0);
  EXPECT_TRUE(instances_of(s0, "Writer").empty());
  EXPECT_TRUE(instances_of(s0, "Face").empty());

  Json box = only(s1, "Dialoguer"), writer = only(s1, "Writer"), face = only(s1, "Face");
  ASSERT_FALSE(writer.is_null());
  ASSERT_FALSE(face.is_null());
  EXPECT_EQ(box["fields"]["active"].num(), 1);
  EXPECT_EQ(box["fields"]["writer"].num(), writer["id"].num());
  EXPECT_EQ(box["fields"]["myface"].num(), face["id"].num());
  // No leader: the bottom box of the dark world, text beside the face.
  EXPECT_EQ(box["fields"]["side"].num(), 1);
  EXPECT_EQ(writer["x"].num(), 58);
  EXPECT_EQ(writer["y"].num(), 340);
  EXPECT_EQ(writer["fields"]["dialoguer"].num(), 1);
  EXPECT_EQ(writer["fields"]["charline"].num(), 26);
  EXPECT_EQ(writer["fields"]["writingx"].num(), 58 + 116);
  EXPECT_EQ(face["x"].num(), 74);
  EXPECT_EQ(face["y"].num(), 350);
  // The box behind the portrait, the portrait behind the text.
  EXPECT_GT(box["depth"].num(), face["depth"].num());
  EXPECT_GT(face["depth"].num(), writer["depth"].num());
  EXPECT_EQ(face["fields"]["nowface"].num(), 1);
  EXPECT_EQ(face["fields"]["facechange"].num(), 1) << "not drawn in its first frame";
  EXPECT_EQ(fields(s2, "Face")["facechange"].num(), 0) << "drawn from its second frame on";
}

TEST(DialogueRun, PlacementByTheLeader) {
  struct Case {
    const char* what;
    std::string world;
    double side, wx, wy, fx, fy;
  } cases[] = {
      {"dark, no leader", "darkzone=1\n", 1, 58, 340, 74, 350},
      {"dark, leader at top + 250", "darkzone=1\nleader=1\nleader_y=250\n", 1, 58, 340, 74, 350},
      {"dark, leader 1 px lower", "darkzone=1\nleader=1\nleader_y=251\n", 0, 58, 30, 74, 40},
      {"dark, the view lower", "darkzone=1\nview_y=200\nleader=1\nleader_y=450\n", 1, 58, 540, 74, 550},
      {"dark, the view lower, 1 px", "darkzone=1\nview_y=200\nleader=1\nleader_y=451\n", 0, 58, 230, 74, 240},
      {"light, no leader", "darkzone=0\n", 1, 29, 170, 37, 175},
      {"light, leader at top + 130", "darkzone=0\nleader=1\nleader_y=130\n", 1, 29, 170, 37, 175},
      {"light, leader 1 px lower", "darkzone=0\nleader=1\nleader_y=131\n", 0, 29, 15, 37, 20},
  };
  for (const Case& c : cases) {
    // The box hands its skippable to the writer only at the bottom.
    DialogueRun d(c.world + "fc=2\nskippable=0\nmsg0=\"*好。/%\"\n");
    d.run(2, {}, {1});
    Json s = d.at(1);
    EXPECT_EQ(fields(s, "Dialoguer")["side"].num(), c.side) << c.what;
    Json w = only(s, "Writer"), f = only(s, "Face");
    EXPECT_EQ(w["x"].num(), c.wx) << c.what;
    EXPECT_EQ(w["y"].num(), c.wy) << c.what;
    EXPECT_EQ(f["x"].num(), c.fx) << c.what;
    EXPECT_EQ(f["y"].num(), c.fy) << c.what;
    EXPECT_EQ(w["fields"]["skippable"].num(), c.side == 1 ? 0 : 1) << c.what;
  }
}

TEST(DialogueRun, AFaceAndAChoiceEndToEnd) {
  // Wenda asks; the four-way box (two options) hides her face; Right held picks the second
  // option and confirm takes it; one frame later conversation 376 goes on in the same box
  // beside her face, and the box closes with the last line.
  const std::string ini = std::string("darkzone=1\ntyper=6\nmsc=375\n") + kWendaHeader +
                          "msg1=\"*塔恩^1，你要接电话吗？/\"\nmsg2=\"\\C2 \"\n"
                          "choicemsg0=\"是\"\nchoicemsg1=\"否\"\n";
  DialogueRun d(ini);
  Keys keys;
  keys.add(1, "down Right").taps(3, 900, 9);
  Json end = d.run(900, keys);
  auto log = d.log(end);
  ASSERT_GT(log.choicer_first, 0) << "no choice box came";
  EXPECT_EQ(log.boxes, 1u) << "one box for the whole exchange";
  EXPECT_EQ(log.writers, 2u);
  EXPECT_EQ(log.faces, 2u);
  EXPECT_EQ(log.choicers, 1u);
  ASSERT_GT(log.closed, log.choicer_last) << "the dialogue did not close";
  EXPECT_TRUE(instances_of(end, "Dialoguer").empty());
  EXPECT_TRUE(instances_of(end, "Face").empty()) << "the box takes its face along";
  EXPECT_EQ(flag(end, "7243"), 1);
  EXPECT_EQ(global(end, "msc"), 376);
  EXPECT_EQ(global(end, "interact"), 1) << "a box that is not free leaves the leader held";

  // The same run again, looked at around the choice.
  const long F = long(log.choicer_first), C = long(log.choicer_last), H = C + 1;
  std::vector<long> dumps = {F, F + 1, F + 2, F + 3, C, H, H + 1};
  d.run_v(H + 2, keys, dumps);
  Json f0 = d.at(F);
  Json neo = fields(f0, "ChoicerNeo");
  ASSERT_FALSE(neo.is_null());
  EXPECT_EQ(neo["choicetotal"].num(), 1);
  EXPECT_EQ(neo["remfc"].num(), 1);
  EXPECT_EQ(neo["d_add"].num(), 155) << "the box is at the bottom";
  EXPECT_EQ(global(f0, "fc"), 0) << "the portrait hides while choosing";
  EXPECT_EQ(fields(f0, "Writer")["halt"].num(), 5);
  EXPECT_EQ(fields(d.at(F + 1), "Face")["facechange"].num(), 3);
  EXPECT_EQ(fields(d.at(F + 2), "ChoicerNeo")["mychoice"].num(), -1) << "nothing picked before the third frame";
  Json f3 = fields(d.at(F + 3), "ChoicerNeo");
  EXPECT_EQ(f3["mychoice"].num(), 1);
  EXPECT_EQ(f3["hx"].num(), f3["heartx"][1].num());
  EXPECT_EQ(f3["hy"].num(), f3["hearty"][1].num());
  Json chosen = d.at(C);
  EXPECT_EQ(fields(chosen, "ChoicerNeo")["choiced"].num(), 1);
  EXPECT_EQ(global(chosen, "choice"), 1);
  Json h = d.at(H);
  EXPECT_TRUE(instances_of(h, "ChoicerNeo").empty());
  EXPECT_EQ(only(h, "Dialoguer")["id"].num(), only(chosen, "Dialoguer")["id"].num()) << "the same box";
  EXPECT_NE(only(h, "Writer")["id"].num(), only(chosen, "Writer")["id"].num()) << "a new writer";
  EXPECT_EQ(fields(h, "Writer")["msgno"].num(), 0);
  EXPECT_EQ(h["global"]["msg"][0].str(), "*啊^1，你是个婴儿？/");
  EXPECT_EQ(global(h, "fc"), 1) << "her face comes back";
  EXPECT_EQ(fields(h, "Face")["facechange"].num(), 1);
  EXPECT_EQ(fields(d.at(H + 1), "Face")["facechange"].num(), 0);
}

TEST(DialogueRun, ThePhoneCallRecordsTheAnswer) {
  // Held directions pick (the later of left, right, up, down wins); with three options down
  // picks nothing, and confirm without a pick does nothing.
  struct Case {
    std::vector<std::string> held;
    double flag;  // -1: never answered
    const char* heard;
  } cases[] = {
      {{"Left"}, 0, "*啊^1，你是个智障？/"},
      {{"Right"}, 1, "*啊^1，你是个婴儿？/"},
      {{"Up"}, 2, "*啊^1，你是个智障婴儿？/"},
      {{"Left", "Up"}, 2, "*啊^1，你是个智障婴儿？/"},
      {{"Down"}, -1, nullptr},
  };
  for (const Case& c : cases) {
    DialogueRun d("darkzone=0\ntyper=1\nmsc=375\nconversation=375\n");
    Keys keys;
    for (const std::string& k : c.held) keys.add(1, "down " + k);
    keys.taps(3, 1100, 9);
    Json end = d.run(1100, keys);
    auto log = d.log(end);
    EXPECT_GT(log.choicer_first, 0);
    if (c.flag < 0) {
      Json neo = fields(end, "ChoicerNeo");
      ASSERT_FALSE(neo.is_null()) << "the choice is still waiting";
      EXPECT_EQ(neo["mychoice"].num(), -1);
      EXPECT_EQ(neo["choiced"].num(), 0);
      EXPECT_EQ(global(end, "choice"), -1);
      EXPECT_FALSE(instances_of(end, "Dialoguer").empty());
      continue;
    }
    EXPECT_EQ(flag(end, "7243"), c.flag) << c.held[0];
    EXPECT_EQ(end["global"]["msg"][0].str(), c.heard);
    EXPECT_EQ(end["global"]["msg"][11].str(), "*(嘀…)/%");
    // d_ex held from the first message to the last line, across the choice.
    EXPECT_EQ(log.boxes, 1u);
    EXPECT_EQ(log.writers, 2u);
    EXPECT_GT(log.closed, log.choicer_last + 100) << "closed only after the answer's twelve lines";
  }
}

TEST(DialogueRun, TwoWayChoiceTogglesAtOnceButChoosesFromTheThirdFrame) {
  // The labels are typed in the message; the cursor starts on the left one. msc 374 continues
  // with the phone call.
  DialogueRun d("darkzone=1\ntyper=6\nmsc=374\nmsg0=\"*接电话吗？&    是        否\\C1 \"\n");
  auto log = d.log(d.run(120));
  const long F = long(log.choicer_first);
  ASSERT_GT(F, 0);
  Keys keys;
  keys.add(F + 1, "tap Right").add(F + 1, "tap Z").add(F + 3, "tap Z");
  d.run(F + 5, keys, {F, F + 1, F + 2, F + 3, F + 4});
  Json b0 = only(d.at(F), "ChoicerOld");
  ASSERT_FALSE(b0.is_null());
  EXPECT_EQ(b0["x"].num(), 178);
  EXPECT_EQ(b0["y"].num(), 420);
  EXPECT_EQ(b0["fields"]["mychoice"].num(), 0);
  EXPECT_EQ(global(d.at(F), "choice"), -1);
  Json b1 = only(d.at(F + 1), "ChoicerOld");
  EXPECT_EQ(b1["fields"]["mychoice"].num(), 1) << "toggled before it may choose";
  EXPECT_EQ(b1["x"].num(), 370);
  EXPECT_EQ(b1["fields"]["canchoose"].num(), 0);
  EXPECT_EQ(b1["fields"]["choiced"].num(), 0) << "confirm before the third frame";
  EXPECT_EQ(fields(d.at(F + 2), "ChoicerOld")["choiced"].num(), 0);
  Json b3 = fields(d.at(F + 3), "ChoicerOld");
  EXPECT_EQ(b3["canchoose"].num(), 1);
  EXPECT_EQ(b3["choiced"].num(), 1);
  EXPECT_EQ(global(d.at(F + 3), "choice"), 1);
  Json h = d.at(F + 4);
  EXPECT_TRUE(instances_of(h, "ChoicerOld").empty());
  EXPECT_EQ(global(h, "msc"), 375);
  EXPECT_EQ(h["global"]["msg"][0].str(), "*(铃铃^1，铃铃…)/");
  EXPECT_EQ(h["global"]["choicemsg"][0].str(), "#1");
  EXPECT_EQ(fields(h, "Writer")["msgno"].num(), 0);
}

TEST(DialogueRun, AChoiceWithoutABoxPlacesItselfByTheLeaderAndOnlyEnds) {
  struct Case {
    const char* what;
    std::string world;
    double neo_d_add, old_y;
  } cases[] = {
      {"no leader", "", 155, 420},
      {"leader high", "leader=1\nleader_y=260\n", 155, 420},
      {"leader low", "leader=1\nleader_y=261\n", 0, 110},
  };
  for (const Case& c : cases) {
    // A bare writer summons the box in its first frame; Left held picks, confirm at R + 8
    // answers, and one frame later the box ends. The writer, still showing its code, summons
    // a new one at once.
    DialogueRun neo("darkzone=1\nbox=0\nmsc=10\nmsg0=\"\\C2 \"\n" + c.world);
    Keys keys;
    keys.add(1, "down Left").add(8, "tap Z");
    neo.run(10, keys, {4, 8, 9});
    Json chosen = neo.at(8), after = neo.at(9);
    EXPECT_EQ(fields(neo.at(4), "ChoicerNeo")["d_add"].num(), c.neo_d_add) << c.what;
    EXPECT_EQ(fields(chosen, "ChoicerNeo")["choiced"].num(), 1) << c.what;
    EXPECT_EQ(global(chosen, "choice"), 0) << c.what;
    EXPECT_NE(only(after, "ChoicerNeo")["id"].num(), only(chosen, "ChoicerNeo")["id"].num()) << c.what;
    EXPECT_EQ(global(after, "msc"), 10) << "nothing goes on: " << c.what;
    EXPECT_EQ(only(after, "Writer")["id"].num(), only(chosen, "Writer")["id"].num()) << c.what;
    EXPECT_EQ(fields(after, "Writer")["halt"].num(), 5) << "the writer keeps waiting: " << c.what;

    DialogueRun old("darkzone=1\nbox=0\nmsg0=\"\\C1 \"\n" + c.world);
    old.run(4, {}, {3});
    EXPECT_EQ(only(old.at(3), "ChoicerOld")["y"].num(), c.old_y) << c.what;
  }
}

TEST(DialogueRun, AFreeBoxGivesTheLeaderBackWhenItCloses) {
  for (double free : {0.0, 1.0}) {
    DialogueRun d("darkzone=1\ninteract=1\nfree=" + std::to_string(int(free)) + "\nmsg0=\"*好。/%\"\n");
    Keys keys;
    keys.add(8, "tap Z");
    Json end = d.run(12, keys, {8});
    EXPECT_FALSE(instances_of(d.at(8), "Dialoguer").empty());
    EXPECT_TRUE(instances_of(end, "Dialoguer").empty());
    EXPECT_EQ(global(end, "interact"), free == 1 ? 0 : 1) << free;
  }
}

TEST(DialogueRun, VoiceBlipsMoveThePortraitsMouth) {
  // Style 30 blips from the writer's second frame on; the face waits out its first four steps.
  DialogueRun d("darkzone=1\ntyper=30\nfc=1\nmsg0=\"*你已拨打智障婴儿热线。/%\"\n");
  d.run(11, {}, {4, 5, 8, 9});
  EXPECT_EQ(fields(d.at(4), "Face")["face_index"].num(), 0);
  EXPECT_EQ(fields(d.at(5), "Face")["face_index"].num(), 1);
  EXPECT_EQ(fields(d.at(8), "Face")["face_index"].num(), 1);
  EXPECT_EQ(fields(d.at(9), "Face")["face_index"].num(), 0);
}

}  // namespace
