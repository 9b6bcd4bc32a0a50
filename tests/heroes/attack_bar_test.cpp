// The attack bar and the hero actors' FIGHT strike, end to end in the hero test rooms.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "tests/heroes/hero_rooms.h"

namespace {

using heroes_test::F0;
using heroes_test::field;
using heroes_test::global;
using heroes_test::only;
using heroes_test::run_room;
using heroes_test::tap;
using testsupport::Game;
using testsupport::Json;

// The frame whose bar draw sees `boltx` = b.
long at_boltx(long b) { return F0 + b; }

// Each row gets a fresh game and a single Z press, and dumps the same frame it taps, so the score
// is read in the frame of the press. The rows at 15 and 33 are the last that score on each side,
// and 14 and 34 are the first that do not.
TEST(AttackBar, ScoresAPressByFramesOffTheSpot) {
  // One bolt on the spot at boltx 29: from 4 late to 14 early it counts.
  const struct {
    long boltx;
    // Up to two frames off, early and late score alike. The scoring rows further out fit 100 minus
    // 2 for each frame off: 26 is 3 early and gives 94, 15 is 14 early and gives 72, 33 is 4 late
    // and gives 92.
    double points;
    double mag;
    double blend;
  } kCases[] = {
      {29, 150, 0.2, 65535},
      {28, 120, 0.1, 16777215},
      {30, 120, 0.1, 16777215},
      {27, 110, 0.1, 16777215},
      {31, 110, 0.1, 16777215},
      {26, 94, 0.1, 16777087},
      {15, 72, 0.1, 16777087},
      {33, 92, 0.1, 16777087},
      {14, 0, 0, 0},
      {34, 0, 0, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE("pressed at boltx " + std::to_string(c.boltx));
    Game g;
    const long f = at_boltx(c.boltx);
    auto d = run_room(g, "fx_heroes_bar", tap(f, "Z"), {f});
    const Json bar = only(d[f], "AttackPress");
    EXPECT_EQ(field(bar, "points").nums()[0], c.points);
    // Every press flashes every lane.
    EXPECT_EQ(field(bar, "pressbuffer").nums(), (std::vector<double>{0, 4, 4, 4}));
    auto bursts = testsupport::instances_of(d[f], "BurstBolt");
    // This has to be an ASSERT, because the checks below index bursts[0]. A press outside the
    // window makes no burst, so its row ends at the continue.
    ASSERT_EQ(bursts.size(), c.points > 0 ? 1u : 0u);
    if (c.points == 0) continue;
    EXPECT_EQ(field(bursts[0], "mag").num(), c.mag);
    EXPECT_EQ(field(bar, "boltalive").nums()[0], 0);
  }
}

// Follows one press from the bar through the hero to the monster. The dumps sit on the frames
// where something changes, and press + 11 is there to prove that the damage does not land a frame
// early.
TEST(AttackBar, PerfectPressStrikesWithCriticalDamageTensionAndSparkles) {
  Game g;
  const long press = at_boltx(29);
  auto d = run_room(g, "fx_heroes_bar", tap(press, "Z"), {press, press + 1, press + 2, press + 11, press + 12});
  // The hero is told to strike on the frame after the press, and swings from its next draw.
  EXPECT_EQ(field(only(d[press], "HeroTarn"), "state").num(), 0);
  const Json told = only(d[press + 1], "HeroTarn");
  EXPECT_EQ(field(told, "state").num(), 1);
  EXPECT_EQ(field(told, "points").num(), 150);
  const Json swinging = only(d[press + 2], "HeroTarn");
  EXPECT_EQ(swinging["sprite"].str(), "spr_tarnb_swing");
  EXPECT_EQ(field(swinging, "attacked").num(), 1);
  auto sparkles = testsupport::instances_of(d[press + 2], "Afterimage");
  int fairies = 0;
  // The comparison adds 1 or 0, so an Afterimage with another sprite does not count towards the
  // three.
  for (const Json& s : sparkles) fairies += s["sprite"].str() == "spr_lightfairy";
  EXPECT_EQ(fairies, 3);
  // Timer 1 runs 10 frames after the swing starts: round(10 x 150 / 20 - 3 x 5) = 60, TP + 10.
  EXPECT_EQ(global(d[press + 11], "monsterhp").nums()[0], 1000);
  // The swing starts at press + 2, so its ten frames end at press + 12, and 1000 - 60 leaves 940.
  const Json& hit = d[press + 12];
  EXPECT_EQ(global(hit, "monsterhp").nums()[0], 940);
  EXPECT_EQ(global(hit, "tension").num(), 10);
  EXPECT_EQ(global(hit, "hittarget").nums()[0], 1);
  const Json number = only(hit, "DmgWriter");
  EXPECT_EQ(field(number, "damage").num(), 60);
  EXPECT_EQ(field(number, "type").num(), 0);
  EXPECT_EQ(field(number, "delay").num(), 8);
  EXPECT_EQ(number["x"].num(), 500);
  EXPECT_EQ(number["y"].num(), 180);
  const Json monster = only(hit, "HeroTestMonster");
  EXPECT_EQ(field(monster, "state").num(), 3);
  EXPECT_EQ(field(monster, "hurttimer").num(), 30);
  EXPECT_EQ(field(monster, "shakex").num(), 9);
  EXPECT_EQ(field(monster, "hurtamt").num(), 60);
}

TEST(AttackBar, EachHeroStrikesWithItsOwnSlashAndOnlyWendasBlowShakesTheScreen) {
  const struct {
    const char* room;
    // One number serves two checks below: how many Shake instances exist and the type of the
    // damage number. That works because the two agree in both rows (0 and 0, 1 and 1); a row where
    // they differ needs a column of its own.
    size_t shakes;
    const char* slash;
    double maxindex;
  } kCases[] = {{"fx_heroes_bar", 0, "spr_attack_cut", 3}, {"fx_heroes_bar_wenda", 1, "spr_attack_mash2", 4}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.room);
    Game g;
    const long press = at_boltx(29), hit = press + 12;
    auto d = run_room(g, c.room, tap(press, "Z"), {hit});
    EXPECT_EQ(global(d[hit], "monsterhp").nums()[0], 940);
    EXPECT_EQ(field(only(d[hit], "DmgWriter"), "type").num(), c.shakes);  // the hero's colour
    EXPECT_EQ(testsupport::instances_of(d[hit], "Shake").size(), c.shakes);
    const Json slash = only(d[hit], "BasicAttack");
    EXPECT_EQ(slash["sprite"].str(), c.slash);
    EXPECT_EQ(field(slash, "maxindex").num(), c.maxindex);
  }
}

// A miss still runs the hero's whole strike. State 1 comes in the frame the bolt dies, not one
// frame later as after a press, so the blow falls at dies + 11 where a pressed one falls at press
// + 12.
TEST(AttackBar, UnpressedBoltMissesAndTheBarHandsOverAfterItsWait) {
  Game g;
  // The bolt dies at d = -6 (boltx 35); the hero strikes at once with 0 points.
  const long dies = at_boltx(35), hit = dies + 11, handover = dies + 50;
  auto d =
      run_room(g, "fx_heroes_bar", "", {dies - 1, dies, hit, handover - 1, handover, handover + 11, handover + 12});
  EXPECT_EQ(field(only(d[dies - 1], "AttackPress"), "attacked").nums()[0], 0);
  EXPECT_EQ(field(only(d[dies], "AttackPress"), "attacked").nums()[0], 1);
  EXPECT_EQ(field(only(d[dies], "HeroTarn"), "state").num(), 1);
  EXPECT_EQ(field(only(d[dies], "HeroTarn"), "points").num(), 0);
  const Json number = only(d[hit], "DmgWriter");
  EXPECT_EQ(field(number, "damage").num(), 0);
  EXPECT_EQ(field(number, "delay").num(), 2);  // the miss label
  EXPECT_EQ(global(d[hit], "tension").num(), 0);
  EXPECT_EQ(global(d[hit], "monsterhp").nums()[0], 1000);
  EXPECT_TRUE(testsupport::instances_of(d[hit], "Shake").empty());
  EXPECT_TRUE(testsupport::instances_of(d[hit], "BasicAttack").empty());
  // posttimer counts from the strike's frame and hands over when it passes 50.
  EXPECT_EQ(global(d[handover - 1], "mnfight").num(), 0);
  // With the strike's frame counted as 1, dies + 50 is number 51, the first past 50. The hero is
  // reset in this same frame.
  EXPECT_EQ(global(d[handover], "mnfight").num(), 1);
  EXPECT_EQ(global(d[handover], "myfight").num(), -1);
  const Json hero = only(d[handover], "HeroTarn");
  EXPECT_EQ(field(hero, "state").num(), 0);
  EXPECT_EQ(field(hero, "attacked").num(), 0);
  // The fade lasts 13 frames, then the bar is gone.
  EXPECT_EQ(testsupport::instances_of(d[handover + 11], "AttackPress").size(), 1u);
  EXPECT_TRUE(testsupport::instances_of(d[handover + 12], "AttackPress").empty());
}

// F0 is the first frame, so the fourth is F0 + 3, three steps on as timermax says. The Z tapped
// during the wait must not start a strike, hence no damage number at the end.
TEST(AttackBar, NobodyFightingHandsOverOnTheFourthFrame) {
  Game g;
  auto d = run_room(g, "fx_heroes_bar_none", tap(F0 + 1, "Z"), {F0, F0 + 2, F0 + 3});
  const Json bar = only(d[F0], "AttackPress");
  EXPECT_EQ(field(bar, "bolttotal").num(), 0);
  EXPECT_EQ(field(bar, "timermax").num(), 3);
  EXPECT_EQ(global(d[F0 + 2], "mnfight").num(), 0);
  EXPECT_EQ(global(d[F0 + 3], "mnfight").num(), 1);
  EXPECT_EQ(global(d[F0 + 3], "myfight").num(), -1);
  EXPECT_TRUE(testsupport::instances_of(d[F0 + 3], "DmgWriter").empty());
}

TEST(AttackBar, BoltsSharingAFrameScoreTogether) {
  Game g;
  // Bolts at 29, 41, 41: one press on 29, one on 41 that scores both partners.
  const long first = at_boltx(29), second = at_boltx(41);
  auto d = run_room(g, "fx_heroes_bar_three", tap(first, "Z") + tap(second, "Z"), {F0, first, second});
  const Json plan = only(d[F0], "AttackPress");
  EXPECT_EQ(field(plan, "bolttotal").num(), 3);
  // Which hero owns which bolt is random, so the owners are sorted before they are compared.
  std::vector<double> owners = field(plan, "boltchar").nums();
  std::sort(owners.begin(), owners.end());
  EXPECT_EQ(owners, (std::vector<double>{0, 1, 2}));  // one bolt each, in a random order
  std::vector<double> after_first = {0, 0, 0};
  // boltchar gives the hero slot of each bolt, and points is indexed by hero slot. If boltchar
  // were {2, 0, 1}, the press on bolt 0 would have to leave points at {0, 0, 150}.
  after_first[static_cast<size_t>(field(plan, "boltchar").nums()[0])] = 150;
  EXPECT_EQ(field(only(d[first], "AttackPress"), "points").nums(), after_first);
  const Json bar = only(d[second], "AttackPress");
  EXPECT_EQ(field(bar, "points").nums(), (std::vector<double>{150, 150, 150}));
  EXPECT_EQ(testsupport::instances_of(d[second], "BurstBolt").size(), 2u);  // the first one has faded
}

TEST(AttackBar, PlannedGapsNeverLetThreeBoltsMeet) {
  for (int seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    Game g;
    g.fixture("fx_heroes_bar_buttons");  // two FIGHT heroes, three-button gaps of 10
    // The run stops at F0, so the state read below is the one in which the bar's plan is first
    // seen. Each seed can draw another plan.
    auto r = g.run({"--seed", std::to_string(seed), "--frames", std::to_string(F0)});
    ASSERT_EQ(r.status, 0) << r.err;
    const Json bar = only(r.state, "AttackPress");
    const std::vector<double> f = field(bar, "boltframe").nums();
    EXPECT_EQ(f[0], 29);
    // The second bolt may stand at 29, 39 or 44 and nowhere else; a failure prints the gap that
    // was drawn.
    const double gap = f[1] - f[0];
    EXPECT_TRUE(gap == 0 || gap == 10 || gap == 15) << gap;
  }
}

TEST(AttackBar, ThreeButtonModeScoresEachLaneByItsOwnKey) {
  // The key presses have to be written before a run starts, yet their frames depend on the random
  // plan. A first run without input reads the plan, and the second run must draw the same one for
  // the presses to land on their spots.
  Game plan_run;
  auto p = run_room(plan_run, "fx_heroes_bar_buttons", "", {F0});
  const Json plan = only(p[F0], "AttackPress");
  const std::vector<double> owner = field(plan, "boltchar").nums(), frame = field(plan, "boltframe").nums();
  // Slot 1's bolt, pressed with the cancel key (X) on its spot; slot 0's with C, which belongs to
  // slot 2 (no FIGHT): nothing.
  const size_t b1 = owner[0] == 1 ? 0 : 1, b0 = 1 - b1;
  // With two bolts numbered 0 and 1, the one that is not slot 1's is 1 - b1. For owners {1, 0}, b1
  // is 0 and this press falls at boltx 29.
  const long press1 = at_boltx(static_cast<long>(frame[b1]));
  const long wrong = at_boltx(static_cast<long>(frame[b0]));
  Game g;
  auto d = run_room(g, "fx_heroes_bar_buttons", tap(press1, "X") + tap(wrong, "C"), {press1, wrong});
  // points is indexed by hero slot, but pressbuffer has slot s at entry s + 1, so slot 1's lane is
  // entry 2 below.
  EXPECT_EQ(field(only(d[press1], "AttackPress"), "points").nums()[1], 150);
  EXPECT_EQ(field(only(d[press1], "AttackPress"), "points").nums()[0], 0);
  // Only the pressed lane's hero flashes.
  EXPECT_EQ(field(only(d[press1], "AttackPress"), "pressbuffer").nums()[2], 4);
  EXPECT_EQ(field(only(d[wrong], "AttackPress"), "points").nums()[0], 0);
}

TEST(AttackBar, KillingOneOfTwoMonstersSettlesItsMarkAndTheTurnGoesOn) {
  Game g;
  const long press = at_boltx(29), hit = press + 12;
  auto d = run_room(g, "fx_heroes_bar_kill", tap(press, "Z"), {hit, hit + 50});
  // round(10 x 150 / 20) = 75 against 30 HP; not the boss, so TP + round(150 / 10).
  EXPECT_EQ(global(d[hit], "monsterhp").nums()[0], -45);
  // HP is not clamped at zero (30 - 75 = -45). Only the killed monster's entry is cleared; the
  // second one stays live, which keeps the fight going.
  EXPECT_EQ(global(d[hit], "monster").nums(), (std::vector<double>{0, 1, 0}));
  EXPECT_EQ(global(d[hit], "tension").num(), 15);
  EXPECT_EQ(d[hit]["global"]["flag"]["51"].num(), 1);
  // By the miss test's count the wait after a strike at press + 1 ends at press + 51. This dump is
  // at press + 62, well past it.
  EXPECT_EQ(global(d[hit + 50], "mnfight").num(), 1);
}

TEST(AttackBar, LastMonsterDownDarkensTheBarAndWinsWithinItsWait) {
  Game g;
  const long press = at_boltx(29), hit = press + 12;
  auto d = run_room(g, "fx_heroes_bar_last", tap(press, "Z"), {hit, hit + 1, hit + 35});
  EXPECT_EQ(global(d[hit], "monster").nums()[0], 0);
  const Json bar = only(d[hit + 1], "AttackPress");
  EXPECT_EQ(field(bar, "fakefade").num(), 1);
  EXPECT_GT(field(bar, "fadeamt").num(), 0);
  // hit + 35 is press + 47, before the press + 51 at which an ordinary wait would hand over.
  // mnfight at -1 shows that the enemy phase has not begun instead.
  EXPECT_EQ(global(d[hit + 35], "myfight").num(), 7);  // the victory
  EXPECT_EQ(global(d[hit + 35], "mnfight").num(), -1);
}

TEST(AttackBar, StrikeAtAGoneMonsterMovesToTheNextLiveOne) {
  Game g;
  const long press = at_boltx(29), hit = press + 12;
  auto d = run_room(g, "fx_heroes_bar_retarget", tap(press, "Z"), {hit});
  // The hero's target itself is rewritten, and the damage follows it: the number stands at x 540
  // where the first monster's stood at 500, and monster 1 loses the usual 60.
  EXPECT_EQ(global(d[hit], "chartarget").nums()[0], 1);
  const Json number = only(d[hit], "DmgWriter");
  EXPECT_EQ(number["x"].num(), 540);
  EXPECT_EQ(global(d[hit], "monsterhp").nums()[1], 1000 - 60);
}

}  // namespace
