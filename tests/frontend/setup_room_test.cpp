// The setup room, end to end: entry lock, Backspace, the wait, the music level, the menu gate.
#include <gtest/gtest.h>

#include "tests/frontend/flow.h"

using testsupport::Game;
using testsupport::instances_of;

namespace {
// Every per-frame check on the room goes through here: the "fields" object of the SetupRoom
// instance in one saved state.
testsupport::Json setup_fields(const testsupport::Json& state) { return flow::instance(state, "SetupRoom")["fields"]; }
}  // namespace

TEST(SetupRoom, StartsTheMenuFadesInAndFloatsItsCaptions) {
  Game g;
  // s is the first frame spent in the setup room: the state at s - 1 must still name PLACE_LOGO.
  const long s = flow::kSetupFast;
  g.keys(flow::fast_keys());
  auto r = g.run(flow::frames_args(s + 60, {s - 1, s, s + 57, s + 58, s + 59}, g));
  // ASSERT ends the test on a failed run, so the state checks below don't bury its error text.
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(g.state_at(s - 1)["room"].str(), "PLACE_LOGO");
  auto st = g.state_at(s);
  EXPECT_EQ(st["room"].str(), "room_DARKempty");
  EXPECT_EQ(st["global"]["interact"].num(), 5);
  EXPECT_EQ(instances_of(st, "FadeIn").size(), 1u);
  for (const char* c : {"SetupWelcome", "SetupMessage", "SetupDone", "PickMode", "Credits2"})
    EXPECT_EQ(instances_of(st, c).size(), 1u) << c;
  EXPECT_EQ(flow::instance(st, "SetupWelcome")["fields"]["anchorY"].num(), 132);
  EXPECT_EQ(flow::instance(st, "SetupMessage")["fields"]["anchorY"].num(), 236);
  EXPECT_EQ(flow::instance(st, "SetupDone")["fields"]["anchorY"].num(), 360);
  EXPECT_EQ(flow::instance(st, "SetupDone")["sprite"].str(), "spr_setup_done");
  // The music level: 0.02 a frame, past 1.15 to 1.16 for one frame, then 1.15.
  EXPECT_NEAR(setup_fields(st)["vol"].num(), 0.02, 1e-9);
  // Frame s already holds one step, so s + 57 holds 58 of them: 58 * 0.02 = 1.16. The 57th step
  // gives only 1.14, still under 1.15, which is why one more is taken and overshoots.
  EXPECT_NEAR(setup_fields(g.state_at(s + 57))["vol"].num(), 1.16, 1e-9);
  EXPECT_NEAR(setup_fields(g.state_at(s + 58))["vol"].num(), 1.15, 1e-9);
  // A second sample at 1.15 shows that the level rests there instead of stepping up again.
  EXPECT_NEAR(setup_fields(g.state_at(s + 59))["vol"].num(), 1.15, 1e-9);
}

TEST(SetupRoom, BackspaceCountsFromItsSixteenthFrameAndNeverRepeats) {
  const long s = flow::kSetupFast;
  struct Case {
    std::string keys;
    bool leaves;
    const char* what;
  };
  // Frames count from one here: s is frame 1, s + 14 is frame 15 and s + 15 is frame 16. The last
  // case presses at s + 5 and never lets go, so the key is still down when the lock ends; only a
  // fresh press may count.
  const Case cases[] = {
      {std::to_string(s) + " tap Backspace\n", false, "first frame"},
      {std::to_string(s + 14) + " tap Backspace\n", false, "frame 15"},
      {std::to_string(s + 15) + " tap Backspace\n", true, "frame 16"},
      {std::to_string(s + 5) + " down Backspace\n", false, "held from frame 6"},
  };
  for (const Case& c : cases) {
    Game g;
    g.keys(flow::fast_keys() + c.keys);
    // In the leaving case frame s + 40 is 25 frames after the press, well inside the sixty-frame
    // wait, so SetupRoom still exists and done is still 2.
    auto r = g.run(flow::frames_args(s + 40, {s + 40}, g));
    ASSERT_EQ(r.status, 0) << r.err;
    auto f = setup_fields(g.state_at(s + 40));
    // done goes from 0 to 2 when the press is taken, and interact drops from 5 to 1 with it; a
    // press that is ignored must change neither.
    EXPECT_EQ(f["done"].num(), c.leaves ? 2 : 0) << c.what;
    EXPECT_EQ(g.state_at(s + 40)["global"]["interact"].num(), c.leaves ? 1 : 5) << c.what;
  }
}

TEST(SetupRoom, LeavesForTheBattleSixtyFramesAfterBackspace) {
  Game g;
  // Twenty frames in is past the entry lock, which ends at s + 15.
  const long b = flow::kSetupFast + 20;
  g.keys(flow::fast_keys() + std::to_string(b) + " tap Backspace\n");
  auto r = g.run(flow::frames_args(b + 61, {b, b + 1, b + 58, b + 59, b + 60, b + 61}, g));
  ASSERT_EQ(r.status, 0) << r.err;
  auto at_b = g.state_at(b);
  EXPECT_EQ(setup_fields(at_b)["done"].num(), 2);
  // The fade starts on the frame of the press itself, not one later.
  EXPECT_EQ(instances_of(at_b, "FadeOut").size(), 1u);
  EXPECT_LT(setup_fields(g.state_at(b + 1))["vol"].num(), setup_fields(at_b)["vol"].num()) << "the music fades out";
  EXPECT_EQ(setup_fields(g.state_at(b + 58))["vol"].num(), 0) << "silent before the wait is over";
  // Both sides of the boundary are pinned: b + 59 is the last waiting frame, b + 60 sets done to 3
  // with the old room still current, and the battle room shows only at b + 61.
  EXPECT_EQ(setup_fields(g.state_at(b + 59))["done"].num(), 2);
  EXPECT_EQ(g.state_at(b + 59)["room"].str(), "room_DARKempty");
  EXPECT_EQ(setup_fields(g.state_at(b + 60))["done"].num(), 3);
  EXPECT_EQ(g.state_at(b + 60)["room"].str(), "room_DARKempty");
  EXPECT_EQ(g.state_at(b + 61)["room"].str(), "room_cc_joker");
}

TEST(SetupRoom, AnOpenMenuPageBlocksBackspaceAndHidesHintAndCredits) {
  Game g;
  g.fixture("fixture_setup_menu_open");
  const long s = flow::kWarning;
  // The after-fight fixture does leave on a press at this same offset, so here it is the open
  // page, not the entry lock, that must stop it.
  g.keys(std::to_string(s + 20) + " tap Backspace\n");
  auto r = g.run(flow::frames_args(s + 30, {s + 10, s + 30}, g));
  ASSERT_EQ(r.status, 0) << r.err;
  auto st = g.state_at(s + 30);
  EXPECT_EQ(st["room"].str(), "fixture_setup_menu_open");
  EXPECT_EQ(setup_fields(st)["done"].num(), 0);
  auto hint = flow::instance(st, "PickMode");
  auto credits = flow::instance(st, "Credits2");
  EXPECT_FALSE(hint["visible"].b) << "hint hidden while a page is open";
  EXPECT_FALSE(credits["visible"].b) << "credits hidden while a page is open";
  auto before = flow::instance(g.state_at(s + 10), "Credits2");
  // Twenty frames lie between the two samples, so 40 pixels to the left means 2 a frame.
  EXPECT_EQ(credits["x"].num(), before["x"].num() - 40) << "the credits keep scrolling";
  EXPECT_EQ(credits["fields"]["sin_timer"].num(), 0) << "the wave stands still while hidden";
}

TEST(SetupRoom, AfterTheFirstFightOneDepartureIn101GoesToTheMonologue) {
  // Seeds found by running this fixture over seeds 1 to 400 (154 is the first that departs); a
  // change to the draws made before the Backspace (boot, captions) moves them.
  struct Case {
    const char* seed;
    const char* room;
  };
  // Seed 1 stands for the common way out and seed 154 for the rare one.
  for (Case c : {Case{"1", "room_cc_joker"}, Case{"154", "room_unused"}}) {
    Game g;
    g.fixture("fixture_setup_after_fight");
    const long b = flow::kWarning + 20;
    g.keys(std::to_string(b) + " tap Backspace\n");
    // The arguments are put together by hand because this run also needs a seed.
    std::vector<std::string> a = {"--frames", std::to_string(b + 61), "--seed", c.seed};
    Game::add_state_at(a, {b, b + 1, b + 61}, g);
    auto r = g.run(a);
    ASSERT_EQ(r.status, 0) << r.err;
    // The fixture has to have first_time at 1 by the press, or the run would not show the case
    // after the first fight.
    EXPECT_EQ(g.state_at(b)["global"]["first_time"].num(), 1);
    bool rare = std::string(c.room) == "room_unused";
    // The rare departure skips the sixty-frame wait: the room has changed one frame after the
    // press. The common one is still in the fixture's room then.
    EXPECT_EQ(g.state_at(b + 1)["room"].str(), rare ? "room_unused" : "fixture_setup_after_fight") << c.seed;
    // Checked for the common case alone, since the rare one left sixty frames earlier.
    if (!rare) { EXPECT_EQ(g.state_at(b + 61)["room"].str(), "room_cc_joker") << c.seed; }
  }
}

TEST(SetupRoom, OpensItsMusicAndFreesItOnLeaving) {
  Game g(true);
  const long b = flow::kSetupFast + 20;
  g.keys(flow::fast_keys() + std::to_string(b) + " tap Backspace\n");
  auto r = g.run(flow::frames_args(b + 61, {flow::kSetupFast, b + 60, b + 61}, g));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err.find("setup_room.ogg"), std::string::npos) << r.err;
  auto st = g.state_at(flow::kSetupFast);
  // The stream's number is kept to recognise it again after the room has changed.
  double mus = setup_fields(st)["mus"].num();
  EXPECT_GE(mus, 100000) << "an open stream";
  auto holders = instances_of(st, "AStream");
  // This must be an ASSERT: holders[0] is read next and would be out of bounds on an empty list.
  ASSERT_EQ(holders.size(), 1u);
  EXPECT_EQ(holders[0]["fields"]["mystream"].num(), mus);
  // The battle room opens its own pre-fight song; the setup room's is gone.
  for (const auto& h : instances_of(g.state_at(b + 61), "AStream"))
    EXPECT_NE(h["fields"]["mystream"].num(), mus) << "every stream freed before the battle room";
}
