// The hidden rooms end to end: the phone call, the monologue, the crash-like screen, and the
// TALK page's echo.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/support/fixture_run.h"
#include "tests/support/picture.h"

using testsupport::Game;
using testsupport::instances_of;
using testsupport::Json;

namespace {

// Frames F..L of a run from a fixture room, dumped every frame.
struct Frames {
  // The constructor does the whole run, so by the time a test holds a Frames the program has
  // ended: r is its result, and at() only reads back dumps already written under g's paths.
  Game g;
  testsupport::RunResult r;
  Frames(const std::string& fixture, const std::string& keys, long first, long last, long frames,
         const std::vector<std::string>& extra = {}) {
    g.fixture(fixture);
    if (!keys.empty()) g.keys(keys);
    std::vector<std::string> a = {"--seed", "1", "--frames", std::to_string(frames)};
    // Both ends are included and each frame gets its own file: for 33 to 400 that is 368 pairs,
    // the first being --state-at with 33:, then the path of s33.json.
    for (long f = first; f <= last; ++f) {
      a.push_back("--state-at");
      a.push_back(std::to_string(f));
      a.back() += ":";
      a.back() += g.path(name(f));
    }
    a.insert(a.end(), extra.begin(), extra.end());
    r = g.run(a);
  }
  // Only frames from first to last have a dump to read. It relies on name() giving the same file
  // name here as in the constructor.
  Json at(long f) const { return g.json(name(f)); }
  // Built piece by piece: GCC 12 warns falsely about a chain of string additions.
  static std::string name(long f) {
    std::string n = "s";
    n += std::to_string(f);
    n += ".json";
    return n;
  }
};

bool has(const Json& s, const char* cls) { return !instances_of(s, cls).empty(); }

// Confirm every 4 frames through the call, with a direction held to pick the answer.
std::string call_keys(const char* held) {
  std::string k = "33 down ";
  k += held;
  k += "\n";
  // Taps fall on frames 40, 44 and so on to 416, past the point where the box closes, so the exact
  // frame on which each line finishes need not be known. The direction is never released, so it is
  // already held whenever the choice comes up.
  for (long f = 40; f < 420; f += 4) k += std::to_string(f) + " tap Z\n";
  return k;
}

}  // namespace

TEST(PhoneCall, EachAnswerSetsItsCaptionThirtyFramesAfterTheCall) {
  // The call's room opens at frame 33; the box goes away near frame 345.
  struct Case {
    const char* held;
    double answer;
    const char* caption;
  };
  for (Case c :
       {Case{"Left", 0, "[制杖模式激活]"}, Case{"Right", 1, "[婴儿模式激活]"}, Case{"Up", 2, "[制杖婴儿模式激活]"}}) {
    Frames run("fixture_to_heh_idiot_baby", call_keys(c.held), 33, 400, 400);
    ASSERT_EQ(run.r.status, 0) << run.r.err;
    const Json s33 = run.at(33);
    EXPECT_EQ(s33["caption"].str(), "") << "the call clears the caption";
    EXPECT_EQ(s33["global"]["darkzone"].num(), 0);
    EXPECT_TRUE(has(s33, "Dialoguer"));
    // Zero doubles as "never closed": the loop stops at the first frame without a Dialoguer, and
    // the check against 300 then fails both for a box that stayed open and for one that closed too
    // early.
    long gone = 0;
    for (long f = 34; f <= 400 && !gone; ++f)
      if (!has(run.at(f), "Dialoguer")) gone = f;
    ASSERT_GT(gone, 300) << c.held;
    EXPECT_EQ(run.at(gone)["global"]["flag"]["7243"].num(), c.answer) << "the answer is held before the timer";
    EXPECT_EQ(run.at(gone + 30)["caption"].str(), "") << c.held;
    EXPECT_EQ(run.at(gone + 30)["room"].str(), "heh_idiot_baby");
    // The timer is pinned from both sides: nothing at gone + 30, everything at gone + 31, the new
    // room one frame later. With dumps ending at 400, gone may be at most 368.
    const Json fired = run.at(gone + 31);
    EXPECT_EQ(fired["caption"].str(), c.caption) << c.held;
    EXPECT_EQ(fired["global"]["darkzone"].num(), 1);
    const Json logo = run.at(gone + 32);
    EXPECT_EQ(logo["room"].str(), "PLACE_LOGO");
    EXPECT_EQ(logo["caption"].str(), c.caption) << "the caption stays";
  }
}

TEST(Monologue, CannotBeHurriedAndEndsTheProgramThirtyFramesAfterTheLastMessage) {
  // The room opens at frame 33; the voice begins 180 frames on. A confirm every 10 frames
  // takes the 16 messages; a held cancel changes nothing.
  std::string confirms;
  for (long f = 240; f < 1400; f += 10) confirms += std::to_string(f) + " tap Z\n";
  // Both passes must end on the same frame, which is what shows that the held cancel saves no
  // time.
  for (bool cancel : {false, true}) {
    std::string keys = cancel ? "33 down X\n" : "";
    keys += confirms;
    // Frame 33 counts as the first of the 180, so the voice is due at 33 + 179 = 212 and must
    // still be absent at 211.
    Frames run("fixture_to_room_unused", keys, 211, 212, 1400);
    ASSERT_EQ(run.r.status, 0) << run.r.err;
    EXPECT_EQ(run.at(211)["caption"].str(), "") << "the room clears the caption";
    EXPECT_FALSE(has(run.at(211), "Writer"));
    const Json voice = run.at(212);
    ASSERT_TRUE(has(voice, "Writer"));
    EXPECT_EQ(voice["global"]["msg"][15].str(), "好冷。/%");
    // The run is allowed 1400 frames, so a final count of 631 means the program ended by itself.
    EXPECT_EQ(run.r.state["frame"].num(), 631) << "the last confirm at 600, the end 30 frames after it";
    EXPECT_EQ(run.r.state["room"].str(), "room_unused");
  }
}

TEST(Monologue, WaitsForConfirmAfterEachMessage) {
  // Frame 700 lies well past 631, where the confirmed runs end, so a Writer still present here can
  // only be waiting.
  Frames run("fixture_to_room_unused", "33 down X\n", 700, 700, 700);
  ASSERT_EQ(run.r.status, 0) << run.r.err;
  EXPECT_TRUE(has(run.at(700), "Writer")) << "no confirm, no end";
  EXPECT_EQ(instances_of(run.at(700), "PROCESS_UNUSED")[0]["fields"]["con"].num(), 2);
}

TEST(Monologue, SixteenMessagesInTheirForm) {
  Frames run("fixture_to_room_unused", "", 212, 212, 212);
  ASSERT_EQ(run.r.status, 0) << run.r.err;
  const Json voice = run.at(212);
  const Json& msg = voice["global"]["msg"];
  // Messages 2, 3, 8, 9 and 15 are in neither set: they have text but no line break.
  const std::set<int> lone = {0, 1, 7, 10, 13, 14}, two_lines = {4, 5, 6, 11, 12};
  for (int i = 0; i < 16; ++i) {
    const std::string m = msg[i].str();
    const std::string end = i == 15 ? "/%" : "/";
    // Sizes are unsigned, so a message shorter than its ending would make the subtraction below
    // wrap round; the assert stops the test first.
    ASSERT_GE(m.size(), end.size());
    EXPECT_EQ(m.substr(m.size() - end.size()), end) << i;
    if (lone.count(i)) { EXPECT_EQ(m, "…/") << i; }
    const bool broken = m.find('&') != std::string::npos;
    // Compared as equal, so a missing break and an unexpected one both fail.
    EXPECT_EQ(broken, two_lines.count(i) > 0) << i;
    if (broken) { EXPECT_TRUE(m.find("^2") != std::string::npos || m.find("^3") != std::string::npos) << i; }
  }
}

TEST(Glitched, TwoPicturesThenTheEndOfTheProgram120FramesOn) {
  // The room opens at frame 33.
  Frames run("fixture_to_room_glitched", "", 33, 64, 400);
  ASSERT_EQ(run.r.status, 0) << run.r.err;
  EXPECT_EQ(instances_of(run.at(33), "Glitched")[0]["image_index"].num(), 0);
  EXPECT_EQ(instances_of(run.at(61), "Glitched")[0]["image_index"].num(), 0);
  // The creation frame is counted: 33 to 62 is 30 frames.
  EXPECT_EQ(instances_of(run.at(62), "Glitched")[0]["image_index"].num(), 1) << "30 frames after creation";
  // Counted the same way, 33 to 152 is 120 frames, far short of the 400 allowed.
  EXPECT_EQ(run.r.state["frame"].num(), 152);
}

TEST(TalkEcho, OpensItsBoxAndCountsTheTalk) {
  Game g;
  auto d = testsupport::run_room(g, "fixture_talkroom", "", {32});
  const Json stand_in = instances_of(d[32], "TalkPageStandIn")[0];
  auto boxes = instances_of(d[32], "Dialoguer");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(stand_in["fields"]["talkdg"].num(), boxes[0]["id"].num());
  EXPECT_EQ(stand_in["fields"]["atalk"].num(), 1);
  EXPECT_EQ(d[32]["global"]["msg"][0].str(), "*你的声音盲目地回响着。/%");
  EXPECT_EQ(d[32]["global"]["typer"].num(), 6);
}
