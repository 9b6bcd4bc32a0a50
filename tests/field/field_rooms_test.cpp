// The leader and its followers, end to end, in the field test rooms.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "tests/support/fixture_run.h"
#include "tests/support/harness.h"

namespace {

using testsupport::Game;
using testsupport::Json;

constexpr long F0 = testsupport::kFixtureFirstFrame;

using testsupport::Dumps;
using testsupport::run_room;

Json only(const Json& s, const std::string& cls, size_t n = 0) {
  auto v = testsupport::instances_of(s, cls);
  EXPECT_GT(v.size(), n) << cls;
  return v.size() > n ? v[n] : Json{};
}
Json leader(const Json& s) { return only(s, "MainChara"); }
double field(const Json& inst, const std::string& name) { return inst["fields"][name].num(); }
double global(const Json& s, const std::string& name) { return s["global"][name].num(); }
double view(const Json& s, const char* axis) { return s["view"][axis].num(); }

std::string frame_keys(long frame, const std::string& what) { return std::to_string(frame) + " " + what + "\n"; }

TEST(FieldRoom, LeaderAndFollowersStartAsThePartyMenuPlacesThem) {
  Game g;
  Dumps d = run_room(g, "room_field_test", "", {F0 - 1, F0, F0 + 1});
  EXPECT_EQ(d[F0 - 1]["room"].str(), "room_init");
  const Json& s = d[F0];
  ASSERT_EQ(s["room"].str(), "room_field_test");

  Json lead = leader(s);
  EXPECT_EQ(lead["x"].num(), 600);
  EXPECT_EQ(lead["y"].num(), 440);
  // Dark world: drawn at twice the 20 x 38 picture; depth by the feet.
  EXPECT_EQ(field(lead, "initwd"), 40);
  EXPECT_EQ(field(lead, "initht"), 76);
  EXPECT_EQ(lead["depth"].num(), 100000 - 10 * (440 + 76));
  EXPECT_EQ(field(lead, "bwspeed"), 4);
  EXPECT_EQ(lead["sprite"].str(), "spr_tarnr_dark");  // the start facing is right
  EXPECT_EQ(s["global"]["battledf"].nums(), (std::vector<double>{2, 2, 2}));

  // Followers of slots 1 and 2, registered, 12 and 24 moves behind, behind the leader's depth.
  auto followers = testsupport::instances_of(s, "CaterpillarChara");
  ASSERT_EQ(followers.size(), 2u);
  const Json& wenda = followers[0];
  const Json& oberin = followers[1];
  EXPECT_EQ(s["global"]["cinstance"][0].num(), wenda["id"].num());
  EXPECT_EQ(s["global"]["cinstance"][1].num(), oberin["id"].num());
  EXPECT_EQ(field(wenda, "target"), 12);
  EXPECT_EQ(field(oberin, "target"), 24);
  EXPECT_EQ(wenda["x"].num(), 594);
  EXPECT_EQ(wenda["y"].num(), 424);
  EXPECT_EQ(oberin["x"].num(), 596);
  EXPECT_EQ(oberin["y"].num(), 428);
  EXPECT_EQ(wenda["sprite"].str(), "spr_wendar_dark");
  EXPECT_EQ(oberin["sprite"].str(), "spr_oberinr");
  EXPECT_EQ(wenda["depth"].num(), lead["depth"].num() + 5);
  EXPECT_EQ(oberin["depth"].num(), lead["depth"].num() + 5);
  std::vector<double> remx = wenda["fields"]["remx"].nums();
  ASSERT_EQ(remx.size(), 26u);
  for (int k = 0; k < 25; ++k) EXPECT_EQ(remx[k], 600) << k;
  EXPECT_EQ(remx[25], 0);

  // The soul marker follows, invisible; the view centres the leader's picture.
  Json heart = only(s, "OverworldHeart");
  EXPECT_EQ(field(lead, "battleheart"), heart["id"].num());
  EXPECT_EQ(heart["x"].num(), 612);
  EXPECT_EQ(heart["y"].num(), 480);
  EXPECT_EQ(view(s, "x"), 600 - 300);
  EXPECT_EQ(view(s, "y"), 440 - 202);

  // The heroes' names come back on the leader's second frame.
  EXPECT_EQ(s["global"]["lcharname"].str(), "");
  EXPECT_EQ(d[F0 + 1]["global"]["lcharname"].str(), "塔恩");
  EXPECT_EQ(d[F0 + 1]["global"]["charname"][3].str(), "奥贝林");
}

TEST(FieldRoom, WalkingMovesTheLeaderAndTheFollowersTrailBehind) {
  Game g;
  // Right held for 30 steps, then released.
  Dumps d = run_room(g, "room_field_test", frame_keys(F0, "down Right") + frame_keys(F0 + 30, "up Right"),
                     {F0 + 5, F0 + 6, F0 + 11, F0 + 12, F0 + 29, F0 + 40});
  for (long k : {6, 7, 12, 13, 30}) {
    const Json& s = d[F0 + k - 1];  // after the leader's k-th step
    SCOPED_TRACE("step " + std::to_string(k));
    EXPECT_EQ(leader(s)["x"].num(), 600 + 4 * k);
    EXPECT_EQ(global(s, "facing"), 1);
    // Slot 1 stands where the leader was 12 moves ago, slot 2 24 moves ago, less their offsets.
    EXPECT_EQ(only(s, "CaterpillarChara", 0)["x"].num(), 600 + 4 * std::max(0L, k - 12) - 6);
    EXPECT_EQ(only(s, "CaterpillarChara", 1)["x"].num(), 600 + 4 * std::max(0L, k - 24) - 4);
  }
  // The walk cycle reaches its second frame on the 7th step; the view keeps the leader centred.
  EXPECT_EQ(leader(d[F0 + 5])["image_index"].num(), 0);
  EXPECT_EQ(leader(d[F0 + 6])["image_index"].num(), 1);
  EXPECT_EQ(view(d[F0 + 29], "x"), 600 + 120 - 300);
  // Stopped: everyone stands still and the cycle rests on its first frame.
  const Json& s = d[F0 + 40];
  EXPECT_EQ(leader(s)["x"].num(), 720);
  EXPECT_EQ(leader(s)["image_index"].num(), 0);
  EXPECT_EQ(only(s, "CaterpillarChara", 0)["x"].num(), 600 + 4 * 18 - 6);
  EXPECT_EQ(only(s, "CaterpillarChara", 1)["x"].num(), 600 + 4 * 6 - 4);
  EXPECT_EQ(only(s, "CaterpillarChara", 0)["image_index"].num(), 0);
}

TEST(FieldRoom, RunningSpeedsUpWithUnbrokenStepsAndABumpResetsIt) {
  Game g;
  // Cancel held from the boot on; the first step cannot run yet (its buffer is still 0).
  std::vector<long> frames;
  for (long k : {1, 2, 3, 12, 13, 62, 63}) {
    frames.push_back(F0 + k - 2);
    frames.push_back(F0 + k - 1);
  }
  frames.push_back(F0 + 99);
  std::sort(frames.begin(), frames.end());
  frames.erase(std::unique(frames.begin(), frames.end()), frames.end());
  Dumps d = run_room(g, "room_field_test", frame_keys(1, "down X") + frame_keys(F0, "down Right"), frames);
  auto x_after = [&](long k) { return k == 0 ? 600.0 : leader(d[F0 + k - 1])["x"].num(); };
  struct {
    long step;
    double speed;
  } cases[] = {{1, 4}, {2, 6}, {3, 6}, {12, 6}, {13, 8}, {62, 8}, {63, 9}};
  for (const auto& c : cases) EXPECT_EQ(x_after(c.step) - x_after(c.step - 1), c.speed) << "step " << c.step;
  EXPECT_EQ(field(leader(d[F0 + 12]), "runmove"), 1);
  // The follower behind a runner takes its run cycle too.
  EXPECT_EQ(field(only(d[F0 + 62], "CaterpillarChara", 0), "runmove"), 1);
  // Against the room's right wall: the footprint's right edge rests on it, the run timer is 0.
  const Json& end = d[F0 + 99];
  EXPECT_EQ(leader(end)["x"].num(), 1240 - 34);
  EXPECT_EQ(field(leader(end), "runtimer"), 0);
  EXPECT_EQ(field(leader(end), "wspeed"), 6);
  // The view stops at the room's right edge.
  EXPECT_EQ(view(end, "x"), 1280 - 640);
}

TEST(FieldRoom, AutoRunRunsUnlessCancelIsHeld) {
  struct {
    const char* keys;
    double second_step;
  } cases[] = {{"", 6}, {"1 down X\n", 4}};
  for (const auto& c : cases) {
    Game g;
    g.write("config_options.ini", "[自动奔跑]\n0=1\n");
    Dumps d = run_room(g, "room_field_test", c.keys + frame_keys(F0, "down Right"), {F0, F0 + 1});
    EXPECT_EQ(d[F0]["global"]["flag"]["11"].num(), 1);
    EXPECT_EQ(leader(d[F0])["x"].num(), 606) << c.keys;  // the first step runs: cancel is not yet taken
    EXPECT_EQ(leader(d[F0 + 1])["x"].num() - 606, c.second_step) << c.keys;
  }
}

TEST(FieldRoom, FacingFollowsTheHeldKeys) {
  struct Case {
    const char* name;
    std::string keys;
    long step;              // leader step after which to look
    double facing, dx, dy;  // light world: 3 px a step
  };
  const std::vector<Case> cases = {
      {"right and down from a standstill face down", frame_keys(F0, "down Right") + frame_keys(F0, "down Down"), 1, 0,
       3, 3},
      {"left and right: left", frame_keys(F0, "down Right") + frame_keys(F0, "down Left"), 3, 3, -9, 0},
      {"up and down: up", frame_keys(F0, "down Down") + frame_keys(F0, "down Up"), 3, 2, 0, -9},
      {"a held key keeps its facing", frame_keys(F0, "down Right") + frame_keys(F0 + 2, "down Down"), 5, 1, 15, 9},
      {"its release turns to the other key",
       frame_keys(F0, "down Right") + frame_keys(F0 + 2, "down Down") + frame_keys(F0 + 4, "up Right"), 5, 0, 12, 9},
      {"the opposite key turns at once", frame_keys(F0, "down Right") + frame_keys(F0 + 2, "down Left"), 3, 3, 3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Game g;
    Dumps d = run_room(g, "room_field_light", c.keys, {F0 + c.step - 1});
    const Json& s = d[F0 + c.step - 1];
    EXPECT_EQ(global(s, "facing"), c.facing);
    EXPECT_EQ(leader(s)["x"].num() - 600, c.dx);
    EXPECT_EQ(leader(s)["y"].num() - 440, c.dy);
  }
}

TEST(FieldRoom, CornersSlideTheLeaderPastAndWallsShortenItsMove) {
  struct Case {
    const char* room;
    std::vector<const char*> held;
    double x, y;
  };
  const std::vector<Case> cases = {
      // The tile's top is 3 px above the feet: the whole 4 px nudge up, full move right.
      {"room_field_slide_h", {"Right"}, 368, 163},
      // Down held: only downward may slide, which does not free it; the move is cut to 2 px.
      {"room_field_slide_h", {"Right", "Down"}, 366, 171},
      // Walking up into a tile over the footprint's right 3 px: nudged 4 px left.
      {"room_field_slide_v", {"Up"}, 360, 163},
      // Right held: no leftward nudge; the upward move is cut to 2 px.
      {"room_field_slide_v", {"Up", "Right"}, 368, 165},
  };
  for (const Case& c : cases) {
    std::string keys;
    for (const char* k : c.held) keys += frame_keys(F0, std::string("down ") + k);
    SCOPED_TRACE(std::string(c.room) + "\n" + keys);
    Game g;
    Dumps d = run_room(g, c.room, keys, {F0});
    EXPECT_EQ(leader(d[F0])["x"].num(), c.x);
    EXPECT_EQ(leader(d[F0])["y"].num(), c.y);
  }
}

TEST(FieldRoom, ViewClampsToTheRoomLowerBoundFirst) {
  Game g;
  Dumps d = run_room(g, "room_field_small", "", {F0});
  // A room smaller than the view: the upper bound, applied last, wins (negative).
  EXPECT_EQ(view(d[F0], "x"), 400 - 640);
  EXPECT_EQ(view(d[F0], "y"), 300 - 480);
  Game left;
  Dumps l = run_room(left, "room_field_test", frame_keys(F0, "down Left"), {F0 + 99});
  EXPECT_EQ(leader(l[F0 + 99])["x"].num(), 200);
  EXPECT_EQ(view(l[F0 + 99], "x"), 0);
}

TEST(FieldRoom, ViewWaitsWhileAShakeRuns) {
  Game g;
  Dumps d = run_room(g, "room_field_shake", "", {F0, F0 + 3, F0 + 7, F0 + 8});
  // Amplitude 8: swings about the room's first view for eight frames, then the follow resumes.
  for (long f : {F0, F0 + 3, F0 + 7}) {
    EXPECT_LE(std::fabs(view(d[f], "x")), 8) << f;
    EXPECT_FALSE(testsupport::instances_of(d[f], "Shake").empty()) << f;
  }
  EXPECT_TRUE(testsupport::instances_of(d[F0 + 8], "Shake").empty());
  EXPECT_EQ(view(d[F0 + 8], "x"), 900 - 300);
  EXPECT_EQ(view(d[F0 + 8], "y"), 960 - 480);
}

TEST(FieldRoom, LightWorldWalksAtThreeAndTheViewStays) {
  Game g;
  Dumps d = run_room(g, "room_field_light", frame_keys(1, "down X") + frame_keys(F0, "down Right"),
                     {F0, F0 + 1, F0 + 12, F0 + 13, F0 + 62, F0 + 63});
  const Json& s = d[F0];
  EXPECT_EQ(field(leader(s), "initwd"), 20);
  EXPECT_EQ(leader(s)["depth"].num(), 100000 - 10 * (440 + 38));
  EXPECT_EQ(leader(s)["x"].num(), 603);
  // Running: 4, then 5 past 10 steps, then 6 past 60.
  EXPECT_EQ(leader(d[F0 + 1])["x"].num() - 603, 4);
  EXPECT_EQ(leader(d[F0 + 13])["x"].num() - leader(d[F0 + 12])["x"].num(), 5);
  EXPECT_EQ(leader(d[F0 + 63])["x"].num() - leader(d[F0 + 62])["x"].num(), 6);
  EXPECT_EQ(view(d[F0 + 63], "x"), 0);
}

TEST(FieldRoom, OutsideFreePlayTheLeaderStandsStill) {
  Game g;
  Dumps d =
      run_room(g, "room_field_held",
               frame_keys(F0, "down Down") + frame_keys(F0 + 1, "down X") + frame_keys(F0 + 3, "tap Z"), {F0 + 5});
  const Json& s = d[F0 + 5];
  EXPECT_EQ(leader(s)["x"].num(), 600);
  EXPECT_EQ(leader(s)["y"].num(), 440);
  EXPECT_EQ(global(s, "facing"), 1);
  EXPECT_EQ(field(leader(s), "nopress"), 1);
  EXPECT_EQ(global(s, "interact"), 5);
}

TEST(FieldRoom, EnteringByAMarkStartsAtTheEntryPoint) {
  Game g;
  Dumps d = run_room(g, "room_field_entrance", "", {F0});
  EXPECT_EQ(leader(d[F0])["x"].num(), 300);
  EXPECT_EQ(leader(d[F0])["y"].num(), 200);
}

TEST(FieldRoom, ConfirmAddressesThePropInFront) {
  // The sign stands to the right: five steps right bring it into reach.
  {
    Game g;
    Dumps d =
        run_room(g, "room_field_test",
                 frame_keys(F0, "down Right") + frame_keys(F0 + 5, "up Right") + frame_keys(F0 + 6, "tap Z"), {F0 + 6});
    Json sign = only(d[F0 + 6], "Interactable");
    EXPECT_EQ(field(sign, "myinteract"), 1);
    EXPECT_EQ(field(sign, "facing"), 3);
  }
  // The talking lantern stands below, in the way; five steps down bring it into reach.
  Game g;
  Dumps d = run_room(g, "room_field_test",
                     frame_keys(F0, "down Down") + frame_keys(F0 + 5, "up Down") + frame_keys(F0 + 6, "tap Z"),
                     {F0 + 6, F0 + 7});
  const Json& s = d[F0 + 6];
  Json lantern = only(s, "InteractableSolid");
  EXPECT_EQ(field(lantern, "myinteract"), 3);
  EXPECT_EQ(field(lantern, "facing"), 2);
  EXPECT_EQ(global(s, "interact"), 1);
  EXPECT_EQ(s["global"]["msg"][0].str(), "*你能看到我…?/%");
  EXPECT_EQ(global(s, "typer"), 5);
  EXPECT_EQ(global(s, "fc"), 0);
  EXPECT_EQ(field(only(s, "Interactable"), "myinteract"), 0);
}

TEST(FieldRoom, EachFacingReachesToItsRectanglesFarEdgeAndNoFurther) {
  // Boxed in, the leader turns without moving; one prop lies at the far edge of each facing's
  // reach (created right, left, down, up), or 1 px beyond it.
  struct {
    const char* key;
    size_t prop;
    double prop_facing;
  } cases[] = {{"Right", 0, 3}, {"Left", 1, 1}, {"Down", 2, 2}, {"Up", 3, 0}};
  for (const char* room : {"room_field_reach", "room_field_reach_out"}) {
    const bool in_reach = std::string(room) == "room_field_reach";
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(room) + " " + c.key);
      Game g;
      Dumps d = run_room(g, room, frame_keys(F0, std::string("tap ") + c.key) + frame_keys(F0 + 1, "tap Z"), {F0 + 1});
      const Json& s = d[F0 + 1];
      EXPECT_EQ(leader(s)["x"].num(), 600);
      EXPECT_EQ(leader(s)["y"].num(), 440);
      auto props = testsupport::instances_of(s, "Interactable");
      ASSERT_EQ(props.size(), 4u);
      for (size_t i = 0; i < props.size(); ++i)
        EXPECT_EQ(field(props[i], "myinteract"), in_reach && i == c.prop ? 1 : 0) << i;
      if (in_reach) { EXPECT_EQ(field(props[c.prop], "facing"), c.prop_facing); }
    }
  }
}

TEST(FieldRoom, ConfirmRightAfterATalkEndsDoesNotTalkAgain) {
  // Talk at F0 + 6; by F0 + 30 the lantern's line waits at its end, and the confirm there closes
  // the writer and then the box. The lantern frees the leader in its first step without a box
  // and holds confirm off for that step and the five after it.
  const long talk = F0 + 6, close = F0 + 30;
  const std::string walk = frame_keys(F0, "down Down") + frame_keys(F0 + 5, "up Down") + frame_keys(talk, "tap Z");
  long freed = 0;
  {
    Game g;
    std::vector<long> frames;
    for (long f = close - 1; f <= close + 4; ++f) frames.push_back(f);
    Dumps d = run_room(g, "room_field_test", walk + frame_keys(close, "tap Z"), frames);
    ASSERT_FALSE(testsupport::instances_of(d[close - 1], "Dialoguer").empty()) << "the talk opens a box";
    ASSERT_FALSE(testsupport::instances_of(d[close - 1], "Writer").empty());
    EXPECT_TRUE(testsupport::instances_of(d[close], "Writer").empty()) << "confirm ends the last line";
    for (long f = close; f <= close + 4 && freed == 0; ++f) {
      const bool box = !testsupport::instances_of(d[f], "Dialoguer").empty();
      const double talking = field(only(d[f], "InteractableSolid"), "myinteract");
      if (talking == 3) {
        EXPECT_EQ(global(d[f], "interact"), 1) << f << ": the leader stands still while the talk runs";
        continue;
      }
      EXPECT_EQ(talking, 0) << f;
      EXPECT_FALSE(box) << f;
      EXPECT_TRUE(testsupport::instances_of(d[f - 1], "Dialoguer").empty()) << f << ": a step after the box went";
      EXPECT_EQ(global(d[f], "interact"), 0) << f;
      freed = f;
    }
    ASSERT_GT(freed, 0) << "the talk never ended";
  }
  struct {
    long after;
    double talks;
  } cases[] = {{0, 0}, {1, 0}, {5, 0}, {6, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE("confirm " + std::to_string(c.after) + " steps after the lantern lets go");
    Game g;
    const long tap = freed + c.after;
    Dumps d = run_room(g, "room_field_test", walk + frame_keys(close, "tap Z") + frame_keys(tap, "tap Z"), {tap});
    EXPECT_EQ(field(only(d[tap], "InteractableSolid"), "myinteract"), c.talks);
    EXPECT_EQ(testsupport::instances_of(d[tap], "Dialoguer").size(), c.talks == 3 ? 1u : 0u);
    EXPECT_EQ(global(d[tap], "interact"), c.talks == 3 ? 1 : 0);
  }
}

TEST(FieldRoom, TheThirdHeroBlushesAfter300StepsFacedUpClose) {
  // The leader stands on Oberin's own point, facing right toward it, from the start.
  Game g;
  Dumps d = run_room(g, "room_field_test", "", {F0 + 298, F0 + 299});
  EXPECT_EQ(field(only(d[F0 + 298], "CaterpillarChara", 1), "blushtimer"), 299);
  EXPECT_EQ(only(d[F0 + 298], "CaterpillarChara", 1)["sprite"].str(), "spr_oberinr");
  EXPECT_EQ(only(d[F0 + 299], "CaterpillarChara", 1)["sprite"].str(), "spr_oberinr_blush");
  EXPECT_EQ(field(only(d[F0 + 299], "CaterpillarChara", 0), "blushtimer"), 0);  // only the third hero
  // One step to the right: no longer facing it, the count starts over and stays at 0.
  Game moved;
  Dumps m = run_room(moved, "room_field_test", frame_keys(F0 + 100, "tap Right"), {F0 + 299});
  EXPECT_EQ(field(only(m[F0 + 299], "CaterpillarChara", 1), "blushtimer"), 0);
  EXPECT_EQ(only(m[F0 + 299], "CaterpillarChara", 1)["sprite"].str(), "spr_oberinr");
}

TEST(FieldRoom, RebuiltTrailPullsTheFollowerOntoTheLineAtTheFirstMove) {
  Game g;
  Dumps d = run_room(g, "room_field_interp", frame_keys(F0 + 2, "tap Right"), {F0 + 1, F0 + 2});
  Json before = only(d[F0 + 1], "CaterpillarChara");
  EXPECT_EQ(before["x"].num(), 400);
  EXPECT_EQ(before["y"].num(), 440);
  std::vector<double> remx = before["fields"]["remx"].nums();
  std::vector<double> fac = before["fields"]["facing"].nums();
  EXPECT_EQ(remx[0], 600);
  EXPECT_NEAR(remx[6], 500, 1e-9);
  EXPECT_EQ(remx[12], 400);
  EXPECT_EQ(fac[12], 2);
  // The first move shifts the trail: entry 12 is the old entry 11, less the offset (6, 16).
  Json after = only(d[F0 + 2], "CaterpillarChara");
  EXPECT_NEAR(after["x"].num(), 600 - 200.0 * 11 / 12 - 6, 1e-9);
  EXPECT_EQ(after["y"].num(), 424);
}

}  // namespace
