// The soul, its box, grazing and the enemy phase's pieces, end to end in the soul's test rooms.
#include <gtest/gtest.h>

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

std::vector<Json> all(const Json& s, const std::string& cls) { return testsupport::instances_of(s, cls); }
Json only(const Json& s, const std::string& cls) {
  auto v = all(s, cls);
  EXPECT_EQ(v.size(), 1u) << cls;
  return v.empty() ? Json{} : v[0];
}
double field(const Json& inst, const std::string& name) { return inst["fields"][name].num(); }
double global(const Json& s, const std::string& name) { return s["global"][name].num(); }
double hp_of(const Json& s, int hero) { return s["global"]["hp"][hero].num(); }

// ---- Movement -----------------------------------------------------------------------------

struct MoveCase {
  const char* room;
  const char* keys;  // held from the room's first frame
  long frames;       // steps taken
  double x, y;       // where the soul stands after them
};

TEST(SoulMove, WallsAndScreenLimitsStopTheSoul) {
  const MoveCase cases[] = {
      // Pressed into the box's right wall: flush with its inner edge at 392, no overlap.
      {"fx_soul_wall", "Right", 1, 376, 160},
      {"fx_soul_wall", "Right", 3, 376, 160},
      // Free inside the box: left all the way to the inner edge at 248.
      {"fx_soul_box", "Left", 30, 248, 160},
      {"fx_soul_box", "Up", 30, 310, 98},
      // Left and up win over right and down.
      {"fx_soul_box", "Left Right", 1, 306, 160},
      {"fx_soul_box", "Up Down", 1, 310, 156},
      // The room's left and top edges, the view's right edge and 320 px down, less the soul's size.
      {"fx_soul_free_tl", "Left Up", 1, 0, 0},
      {"fx_soul_free_br", "Right Down", 1, 624, 304},
      {"fx_soul_free_br", "Right Down", 5, 624, 304},
      // `boundaryup` lets it 10 px further down.
      {"fx_soul_free_low", "Down", 1, 622, 306},
      {"fx_soul_free_low", "Down", 5, 622, 314},
      // A block to the right whose top is level with the soul's 11th row: the soul slides 4 px
      // up past its corner and keeps its full move.
      {"fx_soul_corner", "Right", 1, 388, 186},
      // Down held as well forbids that slide: the move is cut short instead, without overlap.
      {"fx_soul_corner", "Right Down", 1, 384, 192},
      // With `keep` on, the box holds the soul 5 px inside its left and top edges and 22 px
      // inside its right and bottom ones, at the end of the frame.
      {"fx_soul_keep", "", 1, 396 - 22, 246 - 22},
      {"fx_soul_keep", "Left Up", 40, 244 + 5, 94 + 5},
  };
  for (const MoveCase& c : cases) {
    SCOPED_TRACE(std::string(c.room) + " " + c.keys + " x" + std::to_string(c.frames));
    Game g;
    std::string keys;
    std::string names = c.keys;
    for (size_t p = 0; p < names.size();) {
      size_t q = names.find(' ', p);
      if (q == std::string::npos) q = names.size();
      keys += std::to_string(F0) + " down " + names.substr(p, q - p) + "\n";
      p = q + 1;
    }
    Dumps d = run_room(g, c.room, keys, {F0 + c.frames - 1});
    Json h = only(d[F0 + c.frames - 1], "Heart");
    EXPECT_EQ(h["x"].num(), c.x);
    EXPECT_EQ(h["y"].num(), c.y);
  }
}

TEST(SoulMove, TheGrazeAreaFollowsAtTheEndOfTheFrameAndTheViewPlaceIsKept) {
  Game g;
  Dumps d = run_room(g, "fx_soul_box", std::to_string(F0) + " down Right\n", {F0, F0 + 1});
  for (long k : {0L, 1L}) {
    const Json& s = d[F0 + k];
    Json h = only(s, "Heart"), gb = only(s, "GrazeBox");
    EXPECT_EQ(h["x"].num(), 314 + 4 * k);
    EXPECT_EQ(gb["x"].num(), h["x"].num() + 10);
    EXPECT_EQ(gb["y"].num(), h["y"].num() + 10);
    EXPECT_EQ(global(s, "heartx"), h["x"].num() + 2);
    EXPECT_EQ(global(s, "hearty"), h["y"].num() + 2);
  }
  EXPECT_EQ(global(d[F0], "sp"), 4);
  EXPECT_EQ(field(only(d[F0], "Heart"), "wspeed"), 4);
}

// ---- Hits ---------------------------------------------------------------------------------

TEST(SoulHit, AnActiveBulletHitsOnceAndIsGone) {
  Game g;
  Dumps d = run_room(g, "fx_soul_hit", "", {F0 - 1, F0, F0 + 1, F0 + 4});
  const double before = hp_of(d[F0 - 1], 1);
  EXPECT_TRUE(all(d[F0], "FxSoulBullet").empty());
  // Damage 10 against defence 2: 4 HP, and 40 frames of invulnerability.
  EXPECT_EQ(hp_of(d[F0], 1), before - 4);
  EXPECT_EQ(global(d[F0], "inv"), 40);
  EXPECT_EQ(field(only(d[F0], "Heart"), "dmgnoise"), 1);
  // The next step plays the hurt sound, counts down and blinks at a quarter frame per frame.
  Json h = only(d[F0 + 1], "Heart");
  EXPECT_EQ(field(h, "dmgnoise"), 0);
  EXPECT_EQ(global(d[F0 + 1], "inv"), 39);
  EXPECT_EQ(h["image_index"].num(), 0.25);
  EXPECT_EQ(only(d[F0 + 4], "Heart")["image_index"].num(), 1);
}

TEST(SoulHit, AWholePartyBulletHitsEveryHero) {
  Game g;
  Dumps d = run_room(g, "fx_soul_hit_party", "", {F0 - 1, F0});
  for (int hero : {1, 2, 3}) EXPECT_EQ(hp_of(d[F0], hero), hp_of(d[F0 - 1], hero) - 24) << hero;
  EXPECT_EQ(global(d[F0], "inv"), 40);
  EXPECT_TRUE(all(d[F0], "FxSoulBullet").empty());
}

TEST(SoulHit, DuringInvulnerabilityAnActiveBulletVanishesHarmlessly) {
  Game g;
  Dumps d = run_room(g, "fx_soul_hit_inv", "", {F0 - 1, F0});
  EXPECT_TRUE(all(d[F0], "FxSoulBullet").empty());
  EXPECT_EQ(hp_of(d[F0], 1), hp_of(d[F0 - 1], 1));
  EXPECT_EQ(global(d[F0], "inv"), 4);
}

TEST(SoulHit, AHarmlessBulletPassesThroughAndIsStillGrazed) {
  Game g;
  Dumps d = run_room(g, "fx_soul_harmless", "", {F0 - 1, F0, F0 + 5});
  for (long f : {F0, F0 + 5}) {
    Json b = only(d[f], "FxSoulBullet");
    EXPECT_EQ(field(b, "grazed"), 1);
    EXPECT_EQ(hp_of(d[f], 1), hp_of(d[F0 - 1], 1));
  }
  EXPECT_GT(global(d[F0], "tension"), 0);
  EXPECT_EQ(global(d[F0 + 5], "inv"), -7);
}

// ---- Grazing ------------------------------------------------------------------------------

TEST(SoulGraze, FirstTouchGivesTheFullAmountsThenATwentiethPerFrame) {
  Game g;
  Dumps d = run_room(g, "fx_soul_graze", "", {F0, F0 + 1, F0 + 9});
  Json b = only(d[F0], "FxSoulBullet");
  EXPECT_EQ(field(b, "grazed"), 1);
  EXPECT_EQ(global(d[F0], "tension"), 4);
  EXPECT_EQ(global(d[F0], "turntimer"), 98);
  EXPECT_EQ(field(only(d[F0], "GrazeBox"), "grazetimer"), 9);  // 10, less the frame's glow
  EXPECT_EQ(field(only(d[F0], "BattleController"), "grazenoise"), 1);
  EXPECT_EQ(field(only(d[F0 + 1], "BattleController"), "grazenoise"), 0);  // played once
  EXPECT_NEAR(global(d[F0 + 1], "tension"), 4.2, 1e-9);
  EXPECT_NEAR(global(d[F0 + 1], "turntimer"), 97.9, 1e-9);
  EXPECT_EQ(field(only(d[F0 + 1], "GrazeBox"), "grazetimer"), 8);
  // Nine later frames of contact; the glow is held at 3 once it falls that low.
  EXPECT_NEAR(global(d[F0 + 9], "tension"), 4 + 9 * 0.2, 1e-9);
  EXPECT_NEAR(global(d[F0 + 9], "turntimer"), 98 - 9 * 0.1, 1e-9);
  EXPECT_EQ(field(only(d[F0 + 9], "GrazeBox"), "grazetimer"), 2);
}

TEST(SoulGraze, NoGrazeWhileInvulnerableAndNoShorterTurnBelowTen) {
  {
    Game g;  // inv 1: 0 after the first step, below 0 after the second
    Dumps d = run_room(g, "fx_soul_graze_inv", "", {F0, F0 + 1});
    EXPECT_EQ(global(d[F0], "tension"), 0);
    EXPECT_EQ(field(only(d[F0], "FxSoulBullet"), "grazed"), 0);
    EXPECT_EQ(global(d[F0 + 1], "tension"), 4);
  }
  {
    Game g;
    Dumps d = run_room(g, "fx_soul_graze_late", "", {F0, F0 + 1});
    EXPECT_EQ(global(d[F0 + 1], "turntimer"), 9);
    EXPECT_NEAR(global(d[F0 + 1], "tension"), 4.2, 1e-9);
  }
}

// ---- The enemy phase ----------------------------------------------------------------------

TEST(SoulPhase, TheSoulFliesInTheBoxGrowsAndAllOfItEndsAgain) {
  Game g;
  // The stage starts the phase in its first step (F0) and ends it in its 40th (F0 + 39).
  const long end = F0 + 39;
  Dumps d = run_room(g, "fx_soul_phase", "",
                     {F0, F0 + 7, F0 + 8, F0 + 9, F0 + 10, F0 + 14, F0 + 15, end, end + 8, end + 14, end + 15});
  // Flight in: from the leader's place (none here: the view's corner) + (10, 40) to (310, 160).
  Json mh = only(d[F0], "MoveHeart");
  EXPECT_DOUBLE_EQ(mh["x"].num(), 10 + 300 / 8.0);
  EXPECT_EQ(field(mh, "distx"), 310);
  EXPECT_EQ(field(mh, "disty"), 160);
  EXPECT_EQ(field(only(d[F0], "HeartBurst"), "burst"), 1);
  EXPECT_TRUE(all(d[F0 + 7], "Heart").empty());
  Json h = only(d[F0 + 8], "Heart");
  EXPECT_EQ(h["x"].num(), 310);
  EXPECT_EQ(h["y"].num(), 160);
  EXPECT_TRUE(all(d[F0 + 8], "MoveHeart").empty());
  EXPECT_EQ(only(d[F0 + 8], "GrazeBox")["x"].num(), 320);
  // The burst is drawn 11 times: gone after the draw that counts 11.
  EXPECT_EQ(field(only(d[F0 + 9], "HeartBurst"), "burst"), 10);
  EXPECT_TRUE(all(d[F0 + 10], "HeartBurst").empty());

  // The box grows in turning over 15 frames, leaving copies, then stands upright at scale 2.
  Json box = only(d[F0 + 8], "Growtangle");
  EXPECT_EQ(field(box, "timer"), 8);
  EXPECT_EQ(field(box, "growcon"), 1);
  EXPECT_FALSE(all(d[F0 + 8], "Afterimage").empty());
  EXPECT_EQ(field(only(d[F0 + 14], "Growtangle"), "growcon"), 1);
  box = only(d[F0 + 15], "Growtangle");
  EXPECT_EQ(field(box, "timer"), 15);
  EXPECT_EQ(field(box, "growcon"), 2);

  // The dimmer darkens for 15 frames, and the hero with it.
  EXPECT_EQ(field(only(d[F0], "Darkener"), "darkamt"), 1);
  EXPECT_EQ(field(only(d[F0 + 15], "Darkener"), "darkamt"), 15);
  EXPECT_EQ(field(only(d[F0 + 15], "FxSoulHero"), "darkify"), 1);

  // The end: the soul flies back in 8 frames, the box shrinks and the dimmer fades in 15.
  Json rh = only(d[end], "ReturnHeart");
  EXPECT_DOUBLE_EQ(rh["x"].num(), 310 - 300 / 8.0);
  EXPECT_TRUE(all(d[end], "Heart").empty());
  EXPECT_TRUE(all(d[end], "GrazeBox").empty());
  EXPECT_EQ(field(only(d[end], "Growtangle"), "growcon"), 3);
  EXPECT_EQ(field(only(d[end], "FxSoulHero"), "darkify"), 0);
  EXPECT_EQ(field(only(d[end], "Darkener"), "darkamt"), 14);
  EXPECT_TRUE(all(d[end + 8], "ReturnHeart").empty());
  Json burst = only(d[end + 8], "HeartBurst");
  EXPECT_EQ(burst["x"].num(), 10);
  EXPECT_EQ(burst["y"].num(), 40);
  EXPECT_EQ(field(only(d[end + 14], "Growtangle"), "timer"), 1);
  EXPECT_TRUE(all(d[end + 14], "Darkener").empty());
  EXPECT_TRUE(all(d[end + 15], "Growtangle").empty());
}

TEST(SoulPhase, TheControllersSweepSendsTheSoulHomeAndEndsTheDimmer) {
  Game g;
  Dumps d = run_room(g, "fx_soul_sweep", "", {F0 + 1, F0 + 2});
  EXPECT_EQ(all(d[F0 + 1], "Heart").size(), 1u);
  EXPECT_EQ(field(only(d[F0 + 1], "Darkener"), "darken"), 1);
  const Json& s = d[F0 + 2];
  EXPECT_TRUE(all(s, "Heart").empty());
  EXPECT_TRUE(all(s, "GrazeBox").empty());
  EXPECT_EQ(field(only(s, "Darkener"), "darken"), 0);
  EXPECT_EQ(field(only(s, "Growtangle"), "growcon"), 3);
  // Home is the leader's actor + (10, 40).
  Json tarn = only(s, "HeroTarn");
  Json rh = only(s, "ReturnHeart");
  EXPECT_EQ(field(rh, "distx"), tarn["x"].num() + 10);
  EXPECT_EQ(field(rh, "disty"), tarn["y"].num() + 40);
}

TEST(SoulPhase, AMarkerSetsWhereTheSoulEnters) {
  Game g;
  Dumps d = run_room(g, "fx_soul_marker", "", {F0 + 8});
  Json h = only(d[F0 + 8], "Heart");
  EXPECT_EQ(h["x"].num(), 200);
  EXPECT_EQ(h["y"].num(), 100);
}

TEST(SoulPhase, ASecondDimmerEndsAtOnce) {
  Game g;
  Dumps d = run_room(g, "fx_soul_two_dimmers", "", {F0});
  EXPECT_EQ(all(d[F0], "Darkener").size(), 1u);
}

// ---- The talk -----------------------------------------------------------------------------

TEST(SoulTalk, TheLineLastsNinetyFramesAndConfirmCutsItShortAfterSixteen) {
  {
    Game g;
    Dumps d = run_room(g, "fx_soul_talk", "", {F0, F0 + 88, F0 + 89});
    Json b = only(d[F0], "BattleBlcon");
    EXPECT_EQ(b["sprite"].str(), "spr_battleblcon_long");
    Json w = only(d[F0], "Writer");
    EXPECT_EQ(w["x"].num(), b["x"].num() + 5);
    EXPECT_EQ(w["depth"].num(), b["depth"].num() - 5);
    EXPECT_EQ(field(only(d[F0], "FxSoulStage"), "myblcon"), b["id"].num());
    EXPECT_EQ(global(d[F0 + 88], "mnfight"), 1);
    EXPECT_EQ(global(d[F0 + 89], "mnfight"), 2);
    EXPECT_TRUE(all(d[F0 + 89], "Writer").empty());
    EXPECT_TRUE(all(d[F0 + 89], "BattleBlcon").empty());
    EXPECT_EQ(all(d[F0 + 89], "MoveHeart").size(), 1u);
  }
  {
    Game g;  // the 16th frame of the talk: too early
    Dumps d = run_room(g, "fx_soul_talk", std::to_string(F0 + 15) + " tap Z\n", {F0 + 15, F0 + 16});
    EXPECT_EQ(global(d[F0 + 15], "mnfight"), 1);
    EXPECT_EQ(global(d[F0 + 16], "mnfight"), 1);
  }
  {
    Game g;  // the 17th: the talk ends at once
    Dumps d = run_room(g, "fx_soul_talk", std::to_string(F0 + 16) + " tap Z\n", {F0 + 16});
    EXPECT_EQ(global(d[F0 + 16], "mnfight"), 2);
    EXPECT_TRUE(all(d[F0 + 16], "Writer").empty());
  }
}

TEST(SoulTalk, WithMinusOneTheTalkEndsWhenTheWriterIsGone) {
  Game g;
  Dumps d = run_room(g, "fx_soul_talk_writer", std::to_string(F0 + 120) + " tap Z\n", {F0 + 119, F0 + 120, F0 + 121});
  EXPECT_EQ(global(d[F0 + 119], "mnfight"), 1);  // long past 90 frames: only the writer counts
  EXPECT_TRUE(all(d[F0 + 120], "Writer").empty());
  EXPECT_EQ(global(d[F0 + 121], "mnfight"), 2);
}

}  // namespace
