// The harness command line: options, the key script, the outputs.
#include <gtest/gtest.h>

#include "tests/support/harness.h"

using testsupport::Game;

TEST(CommandLine, RefusesBadOptionsNamingThem) {
  Game g;
  struct Case {
    std::vector<std::string> args;
    const char* named;
  };
  // The cases are an unknown option, a value that is no number, a missing value, a negative seed,
  // a shot without its frame and colon, a dump at frame 0 although frames count from 1, and empty
  // file names.
  const Case cases[] = {
      {{"--bogus"}, "--bogus"},     {{"--frames", "abc"}, "--frames"}, {{"--frames"}, "--frames"},
      {{"--seed", "-3"}, "--seed"}, {{"--shot", "nofile"}, "--shot"},  {{"--state-at", "0:x.json"}, "--state-at"},
      {{"--state", ""}, "--state"}, {{"--keys", ""}, "--keys"},
  };
  for (const Case& c : cases) {
    auto r = g.run_raw(c.args);
    // Status 2 marks a refused command line, and the message must name the option at fault.
    EXPECT_EQ(r.status, 2) << c.named;
    EXPECT_NE(r.err.find(c.named), std::string::npos) << r.err;
  }
}

TEST(CommandLine, RefusesMalformedKeyLinesNamingTheLine) {
  // Each line breaks one rule: unknown key, frame that is no number, frame 0, unknown action,
  // unknown button, touch index out of range, missing coordinate, axis value out of range.
  const char* bad[] = {
      "1 tap NoSuchKey\n",    "x tap Z\n",          "0 tap Z\n",           "3 hold Z\n", "4 pad tap nobutton\n",
      "5 touch down 7 1 1\n", "6 touch down 0 1\n", "7 pad axis lefty 3\n"};
  for (const char* line : bad) {
    Game g;
    g.keys(std::string("# fine\n1 tap Z\n") + line);
    auto r = g.run({"--frames", "3"});
    EXPECT_EQ(r.status, 2) << line;
    EXPECT_NE(r.err.find("line 3"), std::string::npos) << r.err;
    // The script is checked as a whole before the game starts, so even the good tap on frame 1 is
    // never played and no state is written.
    EXPECT_TRUE(r.state.is_null()) << "stopped before the first frame";
  }
}

TEST(CommandLine, FramesStateAndShots) {
  Game g;
  g.keys("2 tap Z\n3 pad tap a\n4 touch down 0 10 20\n5 touch up 0 10 20\n");
  std::vector<std::string> args = {"--frames", "7", "--seed", "5", "--shot", "3:" + g.path("f3.png")};
  Game::add_state_at(args, {2, 4}, g);
  auto r = g.run(args);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.state["frame"].num(), 7);
  EXPECT_EQ(g.state_at(2)["frame"].num(), 2);
  EXPECT_EQ(g.state_at(4)["frame"].num(), 4);
  EXPECT_TRUE(g.exists("f3.png"));
  // A PNG file starts with one non-letter byte followed by the letters PNG, hence the offset of 1.
  EXPECT_EQ(g.read("f3.png").substr(1, 3), "PNG");
}

TEST(CommandLine, OutputsPastTheLastFrameAreNamedAsNotTaken) {
  Game g;
  // Frame 5 is the last one of the run and still gets its picture; frames 7 and 9 are never
  // reached. That is reported on the error output, while the status stays 0.
  auto r = g.run({"--frames", "5", "--shot", "5:" + g.path("f5.png"), "--shot", "9:" + g.path("f9.png"), "--state-at",
                  "7:" + g.path("s7.json")});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(g.exists("f5.png"));
  EXPECT_NE(r.err.find("--shot 9:" + g.path("f9.png") + " not taken: the run ended at frame 5"), std::string::npos)
      << r.err;
  EXPECT_NE(r.err.find("--state-at 7:" + g.path("s7.json") + " not taken"), std::string::npos) << r.err;
  // An output that was taken must not be mentioned.
  EXPECT_EQ(r.err.find("f5.png"), std::string::npos) << r.err;
}

TEST(CommandLine, OnlyPadConnectPlugsBackAPadTheScriptUnplugged) {
  // A pad the script never plugged in or out counts as plugged in from its first line; an
  // unplugged pad's lines are dropped, as a real one sends nothing.
  struct Case {
    const char* script;
    bool confirm_held_at_6, active_at_90;
  } const cases[] = {
      {"5 pad down b\n", true, true},
      {"1 pad connect\n3 pad disconnect\n5 pad down b\n5 pad axis leftx 1\n", false, false},
      {"1 pad disconnect\n5 pad down b\n60 pad connect\n", false, true},
  };
  // In the second script the pad is gone from frame 3, so both lines of frame 5 are dropped and it
  // stays inactive. In the third the press at 5 is dropped, but the connect at 60 makes the pad
  // active again by frame 90.
  for (const Case& c : cases) {
    Game g;
    g.keys(c.script);
    std::vector<std::string> args = {"--frames", "90", "--seed", "1"};
    Game::add_state_at(args, {6}, g);
    auto r = g.run(args);
    ASSERT_EQ(r.status, 0) << r.err;
    // Entry 4 is the one the pad's b button holds down; a press scripted for frame 5 is still held
    // in the dump of frame 6.
    EXPECT_EQ(g.state_at(6)["global"]["input_held"][4].num(), c.confirm_held_at_6 ? 1 : 0) << c.script;
    EXPECT_EQ(testsupport::instances_of(r.state, "TimeKeeper").at(0)["fields"]["gamepad_active"].num(),
              c.active_at_90 ? 1 : 0)
        << c.script;
  }
}

TEST(CommandLine, StateAtTheLastFrameIsTakenBeforeItsRoomChange) {
  Game g;
  // The boot leaves its room on frame 31: both dumps of that frame still show the boot room.
  std::vector<std::string> args = {"--frames", "31", "--seed", "5"};
  Game::add_state_at(args, {31}, g);
  auto r = g.run(args);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.state["room"].str(), "room_init");
  // Equal bytes show that the final dump and the dump asked for on the last frame are taken at the
  // same point of the frame.
  EXPECT_EQ(g.read("state.json"), g.read("state-31.json"));
  // One frame more and the room change has happened.
  EXPECT_EQ(g.run({"--frames", "32", "--seed", "5"}).state["room"].str(), "room_warning");
}

TEST(CommandLine, OutputFilesAreNamedFromWhereTheRunStarted) {
  Game start, work;
  char here[4096];
  ASSERT_NE(::getcwd(here, sizeof here), nullptr);
  ASSERT_EQ(::chdir(start.dir().c_str()), 0);
  // The game works in the directory given by --dir, but the relative names must be resolved
  // against the one the process was started in.
  auto r = work.run_raw(
      {"--dir", work.dir(), "--frames", "2", "--state", "end.json", "--state-at", "1:one.json", "--shot", "1:one.png"});
  // The directory is put back before the run's status is asserted, because a failing ASSERT leaves
  // the test at once and later tests would run in the wrong place.
  ASSERT_EQ(::chdir(here), 0);
  ASSERT_EQ(r.status, 0) << r.err;
  for (const char* f : {"end.json", "one.json", "one.png"}) {
    EXPECT_TRUE(start.exists(f)) << f;
    EXPECT_FALSE(work.exists(f)) << f;
  }
}

TEST(CommandLine, UnknownFixtureRoomIsANoteNotACrash) {
  Game g;
  g.fixture("no_such_fixture");
  auto r = g.run({"--frames", "2"});
  // The run goes on without the fixture, so only the note on the error output tells that the name
  // was wrong.
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.err.find("no fixture room named no_such_fixture"), std::string::npos);
}
