// Drive mode and --room: the command protocol, its timing against the key script and the
// dumps, errors that leave the run going, and the ways a driven run ends.
#include <gtest/gtest.h>

#include "tests/support/drive.h"
#include "tests/support/harness.h"

using testsupport::Drive;
using testsupport::Game;
using testsupport::Json;

TEST(Drive, AnswersEachCommandWithOneLine) {
  Game g;
  Drive d(g, {"--seed", "3"});
  // A step answers with the number of the last frame run and the room it is in; without an
  // argument it runs one frame.
  EXPECT_EQ(d.step(), "frame 1 room_init");
  EXPECT_EQ(d.step(30), "frame 31 room_init") << "the boot leaves its room on frame 31, after its dump";
  EXPECT_EQ(d.step(), "frame 32 room_warning");

  Json s = d.state();
  EXPECT_EQ(s["frame"].num(), 32);
  EXPECT_EQ(s["room"].str(), "room_warning");
  EXPECT_TRUE(s["global"].has("flag"));

  Json gl = d.ask("global plot flag flag[15] flag[16] flag[500] hp[1] charname[1]");
  EXPECT_EQ(gl["plot"].num(), 165);
  // A whole array comes back as an object keyed by the index as text, while an indexed name comes
  // back as a single value under the exact text that was asked for.
  EXPECT_EQ(gl["flag"].type, Json::obj_t);
  EXPECT_EQ(gl["flag"]["15"].num(), 1);
  EXPECT_EQ(gl["flag[15]"].num(), 1);
  EXPECT_EQ(gl["flag[500]"].type, Json::num_t) << "an entry not set reads as 0";
  EXPECT_EQ(gl["flag[500]"].num(), 0);
  EXPECT_EQ(gl["hp[1]"].num(), s["global"]["hp"][1].num());
  EXPECT_EQ(gl["charname[1]"].str(), s["global"]["charname"][1].str());

  // Instances in the state's own form; a class answers for its descendants too.
  auto all = d.instances("TimeKeeper");
  ASSERT_EQ(all.size(), 1u);
  for (const Json& i : s["instances"].a)
    if (i["class"].str() == "TimeKeeper") { EXPECT_EQ(i["id"].num(), all[0]["id"].num()); }
  EXPECT_TRUE(all[0].has("fields"));
  // Several classes may be named in one command, and their instances come back in one list.
  EXPECT_EQ(d.ask("instances TimeKeeper PROCESS_MESSAGE").size(), 2u);

  EXPECT_EQ(d.send("shot " + g.path("now.png")), "ok");
  EXPECT_EQ(g.read("now.png").substr(1, 3), "PNG");
  EXPECT_EQ(d.quit(), 0);
  // Quitting writes the final state without running another frame, so it still shows frame 32.
  EXPECT_EQ(g.json("state.json")["frame"].num(), 32);
}

TEST(Drive, MalformedOrUnknownCommandsAnswerErrorAndTheRunGoesOn) {
  Game g;
  Drive d(g);
  const char* bad[] = {"",
                       "bogus",
                       "step x",
                       "step 0",
                       "step 1 2",
                       "step -4",
                       "tap NoSuchKey",
                       "down",
                       "pad tap nobutton",
                       "touch down 9 1 1",
                       "global",
                       "global no_such_global",
                       "global flag[x]",
                       "global hp[99]",
                       "global plot[1]",
                       "instances",
                       "instances NoSuchClass",
                       "shot",
                       "shot /no/such/dir/x.png",
                       "state extra"};
  for (const char* c : bad) {
    std::string a = d.send(c);
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // answer begins with "error ". The rest of the message is free, but it must stay on one line
    // to keep commands and answers in step.
    EXPECT_EQ(a.rfind("error ", 0), 0u) << "'" << c << "' answered " << a;
    EXPECT_EQ(a.find('\n'), std::string::npos);
  }
  // Counting starts at frame 1 here, so none of the refused steps ran a frame, not even "step 1 2"
  // with its valid first number.
  EXPECT_EQ(d.step(2), "frame 2 room_init");
  EXPECT_EQ(d.close_input(), 0);
}

TEST(Drive, EventsAndStepsMatchTheKeyScriptFrameForFrame) {
  // The same presses through the key script and through commands give the same states.
  const std::string script = "41 tap Z\n45 down Left\n50 up Left\n52 pad tap a\n";
  // The script run is the reference. A command sent after frame n acts on frame n + 1, so each
  // event below is sent one frame before the number it has in the script.
  Game k;
  k.keys(script);
  std::vector<std::string> args = {"--seed", "7", "--frames", "60"};
  Game::add_state_at(args, {31, 46}, k);
  ASSERT_EQ(k.run(args).status, 0);

  Game g;
  Drive d(g, {"--seed", "7"});
  d.step(31);
  // The answer is the dump as a single line without its newline, which the file does have.
  EXPECT_TRUE(d.send("state") + "\n" == k.read("state-31.json")) << "a dump before the room change";
  d.step(9);  // frame 40: the tap is seen by frame 41
  EXPECT_EQ(d.tap("Z"), "ok");
  // Frame 44 is now done, so Left goes down on frame 45 as in the script. Two more steps reach the
  // dump of frame 46.
  d.step(4);
  EXPECT_EQ(d.down("Left"), "ok");
  d.step(2);
  EXPECT_TRUE(d.send("state") + "\n" == k.read("state-46.json"));
  // This reaches frame 49 for the release on 50, and the two steps after it reach 51 for the pad
  // tap on 52.
  d.step(3);
  EXPECT_EQ(d.up("Left"), "ok");
  d.step(2);
  EXPECT_EQ(d.send("pad tap a"), "ok");
  d.step(9);
  EXPECT_EQ(d.frame(), 60);
  EXPECT_EQ(d.quit(), 0);
  // The last dumps are compared as well, so a difference that appears only after the final event
  // is found too.
  EXPECT_TRUE(g.read("state.json") == k.read("state.json"));
}

TEST(Drive, AGameThatEndsItselfAnswersEndToEveryCommand) {
  {
    Game g;
    Drive d(g);
    d.step(5);
    d.down("Escape");  // held from frame 6: the program ends after 30 frames of it
    // Frames 6 to 35 are the 30 frames of holding, so the step of 100 is cut short and answers
    // with the end in place of a frame.
    EXPECT_EQ(d.step(100), "end 35");
    // After the end commands are not even parsed for errors: the unknown "bogus" gets the same
    // answer as a good one.
    for (const char* c : {"step", "state", "global plot", "tap Z", "bogus"}) EXPECT_EQ(d.send(c), "end 35") << c;
    EXPECT_EQ(d.quit(), 0);
    EXPECT_EQ(g.json("state.json")["frame"].num(), 35);
  }
  {
    Game g;
    Drive d(g, {"--frames", "12"});
    EXPECT_EQ(d.step(10), "frame 10 room_init");
    // The --frames limit ends a run the same way: 10 more frames are asked for, but only 2 are
    // left.
    EXPECT_EQ(d.step(10), "end 12");
    EXPECT_EQ(d.close_input(), 0) << "the end of input after the end";
    EXPECT_EQ(g.json("state.json")["frame"].num(), 12);
  }
}

TEST(Drive, EndOfInputEndsTheRunWritingTheState) {
  Game g;
  {
    // The block ends this run before the next one starts in the same Game, since both write the
    // same state.json.
    Drive d(g, {"--seed", "2"});
    d.step(4);
    EXPECT_EQ(d.close_input(), 0);
  }
  EXPECT_EQ(g.json("state.json")["frame"].num(), 4);
  {
    Drive d(g);
    EXPECT_EQ(d.close_input(), 0) << "no frame run at all";
  }
  // The second run replaced the file with a state of frame 0, so a state is written even when no
  // frame was run.
  EXPECT_EQ(g.json("state.json")["frame"].num(), 0);
}

TEST(Drive, TheEndOfInputStopsALongStepAtOnce) {
  // A controller that asked for a long step and went away: nobody is left to read its answer.
  // Commands still waiting after the step are answered first.
  struct Case {
    // The first script has nothing after its long step, so the step may be dropped. The second has
    // a command waiting behind it, so the step must run to its end and both answers must appear.
    const char* commands;
    long most_frames;
    const char* answers;
  } const cases[] = {
      {"step 100000\n", 1000, ""},
      {"step 40\nglobal plot\n", 40, "frame 40 room_warning\n{\"plot\":"},
  };
  for (const Case& c : cases) {
    Game g;
    g.write("commands.txt", c.commands);
    // The game is started by hand with a file as its input, so the end of input is already there
    // while the step runs.
    pid_t pid = ::fork();
    if (pid == 0) {
      bool redirected = std::freopen(g.path("commands.txt").c_str(), "r", stdin) &&
                        std::freopen(g.path("answers.txt").c_str(), "w", stdout);
      // The child is a copy of the test process. Leaving through _Exit skips its exit handlers and
      // buffered output, and the nonzero status makes the parent's check fail.
      if (!redirected) std::_Exit(126);
      testsupport::exec_game("", g.path("stderr.txt"), g.command(ZORBO_BIN, {"--drive"}));
    }
    int st = 0;
    ::waitpid(pid, &st, 0);
    ASSERT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 0) << g.read("stderr.txt");
    // The exact frame of the stop depends on timing, so the first case only asks for far fewer
    // than the 100000 frames requested.
    EXPECT_LE(g.json("state.json")["frame"].num(), c.most_frames) << c.commands;
    // The step cut short answers nothing; the dump's value after it is not the point.
    const std::string answers = g.read("answers.txt");
    EXPECT_EQ(answers.substr(0, std::string(c.answers).size()), c.answers) << c.commands;
    // An empty prefix matches any text, so the check above proves nothing for the first case and
    // the output is compared whole.
    if (*c.answers == '\0') { EXPECT_EQ(answers, ""); }
  }
}

TEST(Drive, KeysShotsAndStateAtWorkBesideIt) {
  Game g;
  g.keys("5 down Escape\n");
  Drive d(g, {"--shot", "3:" + g.path("f3.png"), "--state-at", "4:" + g.path("s4.json")});
  EXPECT_EQ(d.step(3), "frame 3 room_init");
  EXPECT_TRUE(g.exists("f3.png"));
  EXPECT_EQ(d.send("shot " + g.path("d3.png")), "ok");
  // A shot taken by command after frame 3 gives the same bytes as --shot 3, so waiting for
  // commands does not alter the picture.
  EXPECT_EQ(g.read("d3.png"), g.read("f3.png"));
  d.step();
  EXPECT_TRUE(d.send("state") + "\n" == g.read("s4.json"));
  // The key goes down on frame 5, and 5 to 34 are the 30 frames that end the program, the same
  // count as for a key sent by command.
  EXPECT_EQ(d.step(100), "end 34") << "Escape from the key script, held from frame 5";
  EXPECT_EQ(d.quit(), 0);
}

TEST(Drive, RelativeShotFilesAreNamedFromWhereTheRunStarted) {
  Game start, work;
  char here[4096];
  ASSERT_NE(::getcwd(here, sizeof here), nullptr);
  ASSERT_EQ(::chdir(start.dir().c_str()), 0);
  {
    // The game is started while the test stands in the start directory, and that is where the
    // relative name must lead, although the game itself works in the other one.
    Drive d(work);
    d.step();
    EXPECT_EQ(d.send("shot one.png"), "ok");
    EXPECT_EQ(d.quit(), 0);
  }
  ASSERT_EQ(::chdir(here), 0);
  EXPECT_TRUE(start.exists("one.png"));
  EXPECT_FALSE(work.exists("one.png"));
}

TEST(Room, OpensTheNamedRoomAfterTheBoot) {
  Game g;
  // The boot leaves its own room on frame 31, so 32 is the first frame on which the chosen room
  // can show, where room_warning would be without the option.
  std::vector<std::string> args = {"--room", "room_contact", "--frames", "32"};
  Game::add_state_at(args, {31}, g);
  auto r = g.run(args);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(g.state_at(31)["room"].str(), "room_init") << "the whole boot runs first";
  EXPECT_EQ(r.state["room"].str(), "room_contact");
  EXPECT_EQ(r.state["global"]["plot"].num(), 165) << "the boot's start-up ran";

  Drive d(g, {"--room", "room_DARKempty"});
  EXPECT_EQ(d.step(32), "frame 32 room_DARKempty");
  // A parent class answers for its descendants.
  auto credits = d.instances("Credits");
  ASSERT_EQ(credits.size(), 1u);
  EXPECT_EQ(credits[0]["class"].str(), "Credits2");
  EXPECT_EQ(d.quit(), 0);
}

TEST(Room, AnUnknownNameIsRefused) {
  Game g;
  for (std::vector<std::string> args :
       {std::vector<std::string>{"--room", "no_such_room", "--frames", "3"},
        std::vector<std::string>{"--room", "no_such_room", "--drive"}, std::vector<std::string>{"--room"}}) {
    auto r = g.run(args);
    EXPECT_EQ(r.status, 2);
    // With a name given the message must repeat that name; with the value missing it can only name
    // the option itself.
    EXPECT_NE(r.err.find(args.size() > 1 ? "no_such_room" : "--room"), std::string::npos) << r.err;
    // No state was written, so the refusal comes before the first frame, in drive mode as well.
    EXPECT_TRUE(r.state.is_null());
  }
}
