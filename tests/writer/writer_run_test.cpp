// The writer end to end, in its test room: typing at the style's rate with blips, waits,
// confirm, skipping, closing, the markup's effects on the record, and bad input.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/harness.h"

using testsupport::Game;
using testsupport::instances_of;
using testsupport::Json;

namespace {

// Built by appending: GCC 12 warns falsely on "literal" + std::string temporaries.
std::string dump_name(long rel) {
  std::string s = "s";
  s += std::to_string(rel);
  s += ".json";
  return s;
}

// Runs the test room with the given [writer] lines; R is the room's first frame.
struct WriterRun {
  Game g;
  long R = 0;

  explicit WriterRun(const std::string& ini) {
    g.fixture("fx_writer");
    g.write("fx_writer.ini", "[writer]\n" + ini);
    auto r = g.run({"--frames", "40", "--seed", "1"});
    EXPECT_EQ(r.status, 0) << r.err;
    auto log = instances_of(r.state, "BlipLog");
    EXPECT_EQ(log.size(), 1u) << "the test room did not start";
    if (!log.empty()) R = static_cast<long>(log[0]["fields"]["born"].num()) + 1;
  }
  // Runs `frames` frames past R with keys at frames relative to R ("+3 tap Z").
  Json run(long frames, const std::vector<std::pair<long, std::string>>& keys,
           std::initializer_list<long> dumps_rel = {}) {
    std::string script;
    for (const auto& k : keys) script += std::to_string(R + k.first) + " " + k.second + "\n";
    g.keys(script);
    std::vector<std::string> args = {"--frames", std::to_string(R + frames), "--seed", "1"};
    for (long d : dumps_rel) {
      args.push_back("--state-at");
      std::string at = std::to_string(R + d);
      at += ":";
      at += g.path(dump_name(d));
      args.push_back(at);
    }
    auto r = g.run(args);
    EXPECT_EQ(r.status, 0) << r.err;
    return r.state;
  }
  Json at(long rel) const { return g.json(dump_name(rel)); }
  static Json writer(const Json& state) {
    auto w = instances_of(state, "Writer");
    return w.empty() ? Json() : w[0]["fields"];
  }
  std::vector<double> blips_rel(const Json& state) const {
    std::vector<double> out;
    for (double f : instances_of(state, "BlipLog")[0]["fields"]["frames"].nums()) out.push_back(f - R);
    return out;
  }
};

}  // namespace

TEST(WriterRun, TwoMessagesTypeWaitForConfirmAndClose) {
  // Style 5: one step a frame, the default blip. "^1" holds the next step 5 frames more.
  WriterRun w("typer=5\nmsg0=\"*你好^1，世界/\"\nmsg1=\"*再见/%\"\n");
  Json end = w.run(40, {{20, "tap Z"}, {30, "tap Z"}}, {0, 1, 2, 7, 8, 10, 19, 20, 24, 29, 30});
  struct Expect {
    long rel;
    double msgno, pos, halt;
  } rows[] = {
      {0, 0, 3, 0},   {1, 0, 4, 0},   {2, 0, 7, 0},  {7, 0, 7, 0},  {8, 0, 8, 0},
      {10, 0, 10, 1}, {19, 0, 10, 1}, {20, 1, 1, 0}, {24, 1, 5, 2}, {29, 1, 5, 2},
  };
  for (const Expect& e : rows) {
    Json wr = WriterRun::writer(w.at(e.rel));
    ASSERT_FALSE(wr.is_null()) << "R+" << e.rel;
    EXPECT_EQ(wr["msgno"].num(), e.msgno) << "R+" << e.rel;
    EXPECT_EQ(wr["pos"].num(), e.pos) << "R+" << e.rel;
    EXPECT_EQ(wr["halt"].num(), e.halt) << "R+" << e.rel;
  }
  EXPECT_EQ(WriterRun::writer(w.at(10))["mystring"].str(), "*你好^1，世界/");
  EXPECT_EQ(WriterRun::writer(w.at(10))["length"].num(), 9) << "counted in characters";
  EXPECT_TRUE(WriterRun::writer(w.at(30)).is_null()) << "confirm on /% closes";
  EXPECT_TRUE(instances_of(end, "Writer").empty());
  // Blips: the first-frame blip, then each step but the pause's and the wait's; the second
  // message blips one frame after it starts and on its later steps.
  EXPECT_EQ(w.blips_rel(end), (std::vector<double>{0, 1, 8, 9, 21, 22, 23}));
  EXPECT_EQ(instances_of(end, "BlipLog")[0]["fields"]["voices"].nums(), std::vector<double>(7, 3))
      << "each blip plays the style's voice";
}

TEST(WriterRun, SlowStylesBlipOneFrameAfterEachStep) {
  // Style 41: a step every 3 frames. The writer blips at once for the first character, then
  // one frame after each step for the last character shown; the step onto "/" is silent.
  WriterRun w("typer=41\nmsg0=\"abcd/%\"\n");
  Json end = w.run(20, {});
  EXPECT_EQ(w.blips_rel(end), (std::vector<double>{0, 3, 6, 9}));
  EXPECT_EQ(instances_of(end, "BlipLog")[0]["fields"]["voices"].nums(), std::vector<double>(4, 48));
}

TEST(WriterRun, CentringAndTheStyleOffset) {
  // "\ac" centres the longest line (13 cells of 12 px) in the 640-px view. A style's y offset
  // is not applied to the first message, only after a "\T" switch selects it again.
  WriterRun w("typer=23\nx=20\ny=20\nmsg0=\"\\accentered line&ab/\"\nmsg1=\"ab\\Tncd/\"\n");
  w.run(40, {{25, "tap Z"}}, {20, 35});
  Json first = WriterRun::writer(w.at(20));
  EXPECT_EQ(first["hspace"].num(), 9.75);
  EXPECT_EQ(first["writingx"].num(), 320 - 13 * 9.75 / 2);
  EXPECT_EQ(first["writingy"].num(), 20);
  Json second = WriterRun::writer(w.at(35));
  EXPECT_EQ(second["msgno"].num(), 1);
  EXPECT_EQ(second["writingx"].num(), 20) << "the switch resets the origin";
  EXPECT_EQ(second["writingy"].num(), 27);
}

TEST(WriterRun, ConfirmInTheFirstFrameIsIgnored) {
  WriterRun w("typer=5\nmsg0=\"/%\"\n");
  w.run(5, {{0, "tap Z"}}, {0, 1, 2});
  EXPECT_EQ(WriterRun::writer(w.at(0))["halt"].num(), 2);
  EXPECT_FALSE(WriterRun::writer(w.at(2)).is_null());
  w.run(5, {{1, "tap Z"}}, {0, 1});
  EXPECT_TRUE(WriterRun::writer(w.at(1)).is_null());
}

TEST(WriterRun, CancelHeldSkipsSilently) {
  // The whole page shows in the frame cancel is seen; a page ending in "%" moves on in that
  // frame; no blip sounds while cancel is held.
  WriterRun w("typer=5\nmsg0=\"*这是很长的一句话^9，会被跳过%\"\nmsg1=\"*第二页/\"\nmsg2=\"*完/%\"\n");
  Json end = w.run(30, {{3, "down X"}, {6, "up X"}}, {2, 3, 4, 8});
  EXPECT_EQ(WriterRun::writer(w.at(2))["msgno"].num(), 0);
  EXPECT_EQ(WriterRun::writer(w.at(3))["msgno"].num(), 1) << "moved on in the frame of the skip";
  Json p4 = WriterRun::writer(w.at(4));
  EXPECT_EQ(p4["msgno"].num(), 1);
  EXPECT_EQ(p4["pos"].num(), p4["length"].num() + 1) << "the second page also shows at once";
  EXPECT_EQ(p4["halt"].num(), 1);
  EXPECT_EQ(WriterRun::writer(w.at(8))["msgno"].num(), 1) << "a held cancel never confirms";
  for (double f : w.blips_rel(end)) EXPECT_TRUE(f < 3 || f > 6) << "a blip at R+" << f;

  // Not skippable: flag[6] at creation.
  WriterRun u("typer=5\nflag6=1\nmsg0=\"*这是很长的一句话/%\"\n");
  Json uend = u.run(10, {{1, "down X"}}, {4});
  EXPECT_EQ(WriterRun::writer(u.at(4))["pos"].num(), 7);
  EXPECT_EQ(WriterRun::writer(u.at(4))["skippable"].num(), 0);
  EXPECT_EQ(u.blips_rel(uend), (std::vector<double>{0, 1, 2, 3, 4, 5, 6, 7}))
      << "an unskippable page blips on while cancel is held";
}

TEST(WriterRun, FaceHeaderShowsNothingAndMovesOnAfterSixSteps) {
  // The header a dialogue writes before a speaker's lines (neutral style, no face,
  // expression, face, voice, "%"), then a line beside the face.
  WriterRun w(
      "typer=5\ndarkzone=1\ndialoguer=1\nx=58\ny=30\n"
      "msg0=\"\\TX \\F0 \\E1 \\FR \\TR %\"\nmsg1=\"*嗯/%\"\n");
  Json end = w.run(14, {}, {8, 9, 10});
  EXPECT_EQ(WriterRun::writer(w.at(8))["msgno"].num(), 0);
  Json moved = WriterRun::writer(w.at(9));
  EXPECT_EQ(moved["msgno"].num(), 1) << "the sixth step reveals the % and moves on";
  Json s10 = w.at(10);
  EXPECT_EQ(s10["global"]["typer"].num(), 31);
  EXPECT_EQ(s10["global"]["fc"].num(), 2);
  EXPECT_EQ(s10["global"]["fe"].num(), 1);
  Json w10 = WriterRun::writer(s10);
  EXPECT_EQ(w10["textsound"].num(), 5);
  EXPECT_EQ(w10["charline"].num(), 26);
  EXPECT_EQ(w10["writingx"].num(), 58 + 58 * 2) << "text beside the face";
  std::vector<double> blips = w.blips_rel(end);
  ASSERT_FALSE(blips.empty());
  EXPECT_EQ(blips[0], 9) << "one blip, with the new voice, on the header's %";
  EXPECT_EQ(instances_of(end, "BlipLog")[0]["fields"]["voices"][0].num(), 5);
}

TEST(WriterRun, CodesActOnTheRecord) {
  WriterRun w("typer=5\nmsg0=\"\\M3\\E4\\cRa\\c0b\\s0\\C1c\"\n");
  w.run(10, {}, {8});
  Json s = w.at(8);
  EXPECT_EQ(s["global"]["flag"]["20"].num(), 3);
  EXPECT_EQ(s["global"]["fe"].num(), 4) << "drawn codes act in any writer";
  Json wr = WriterRun::writer(s);
  EXPECT_EQ(wr["skippable"].num(), 0);
  EXPECT_EQ(wr["halt"].num(), 5) << "a choice box takes over";
  EXPECT_EQ(wr["xcolor"].num(), 16777215) << "\\c0 is the style colour";

  // "\E" takes one digit; after a choice code confirm does nothing in the writer.
  WriterRun c("typer=5\nmsg0=\"\\E12\\C3 \"\n");
  Json end = c.run(20, {{10, "tap Z"}, {12, "tap Z"}}, {8});
  EXPECT_EQ(c.at(8)["global"]["fe"].num(), 1);
  Json cw = WriterRun::writer(end);
  ASSERT_FALSE(cw.is_null()) << "the writer waits for the choice box";
  EXPECT_EQ(cw["halt"].num(), 5);
}

TEST(WriterRun, BadInputNeitherCrashesNorReadsPast) {
  // Unknown codes are consumed; a message ending inside a code stays on screen.
  WriterRun w("typer=5\nmsg0=\"a\\Zq\\T?\\c?\\E?\\F?\\S?\\f?\\I?\\C9%\"\nmsg1=\"b^\"\nmsg2=\"c/%\"\n");
  w.run(30, {{20, "tap Z"}}, {25});
  Json wr = WriterRun::writer(w.at(25));
  ASSERT_FALSE(wr.is_null());
  EXPECT_EQ(wr["msgno"].num(), 1);
  EXPECT_EQ(wr["halt"].num(), 0);
  for (const char* tail : {"\\", "\\x", "^", "&", "|"}) {
    WriterRun t(std::string("typer=5\nmsg0=\"ab") + tail + "\"\n");
    Json end = t.run(20, {{10, "tap Z"}});
    EXPECT_EQ(instances_of(end, "Writer").size(), 1u) << tail;
  }
  // A text with no closing "%%" or "/%" ends after slot 99.
  std::string all = "typer=5\n";
  for (int i = 0; i < 100; ++i) all += "msg" + std::to_string(i) + "=\"x%\"\n";
  WriterRun z(all);
  Json end = z.run(260, {}, {150});
  EXPECT_EQ(WriterRun::writer(z.at(150))["msgno"].num() > 50, true);
  EXPECT_TRUE(instances_of(end, "Writer").empty());
}

TEST(WriterRun, SmallFaceArrivesHoldsTheWriterAndFliesOff) {
  // Row 0 of the table: from (x + 100, y + 110), 2 px a frame upward, arriving after 20 frames.
  WriterRun w("typer=5\nx=20\ny=20\nmsg0=\"\\f0*嗨\"\nmsg1=\"*好/%\"\n");
  Json end = w.run(45, {{25, "tap Z"}, {35, "tap Z"}}, {1, 19, 20, 24, 25, 27, 36});
  auto face = [&](long rel) {
    auto v = instances_of(w.at(rel), "SmallFace");
    return v.empty() ? Json() : v[0];
  };
  ASSERT_FALSE(face(1).is_null());
  EXPECT_EQ(face(1)["x"].num(), 120);
  EXPECT_EQ(face(1)["y"].num(), 130 - 2);
  EXPECT_EQ(face(19)["y"].num(), 130 - 2 * 19);
  EXPECT_EQ(face(20)["y"].num(), 130 - 2 * 19) << "it stops on arrival";
  EXPECT_EQ(WriterRun::writer(w.at(19))["halt"].num(), 0);
  EXPECT_EQ(WriterRun::writer(w.at(20))["halt"].num(), 1) << "the arrived face holds the writer";
  EXPECT_EQ(WriterRun::writer(w.at(24))["halt"].num(), 1);
  EXPECT_EQ(WriterRun::writer(w.at(25))["msgno"].num(), 1);
  EXPECT_EQ(WriterRun::writer(w.at(25))["faced"].num(), 0);
  EXPECT_EQ(face(27)["fields"]["dismissed"].num(), 1);
  EXPECT_GT(face(27)["y"].num(), face(25)["y"].num()) << "dismissed, it flies back down, faster each frame";
  EXPECT_TRUE(face(36).is_null()) << "gone with its writer";
}
