// The party menu's shared machinery, end to end from the setup room: the slide of the band
// and the panel, the top bar's cursor, every page's entry and exit, and Backspace on the top bar.
#include <gtest/gtest.h>

#include "tests/party_menu/menu_run.h"

using namespace menu;

// Run::operator[] throws for a frame that was not dumped, so the list covers all nine samples the
// loop reads. The slide eases out: bp's steps shrink 12, 7, 4, 3, 2, 1, 1 and then 0, so the ninth
// sample shows it at rest on 60.
TEST(PartyMenu, BandAndPanelSlideInOverEightFramesAndTheFollowersStand) {
  Game g;
  Script s;
  std::vector<long> frames;
  for (long f = kSetup; f < kSetup + 9; ++f) frames.push_back(f);
  auto r = play(g, s, frames, kSetup + 9);
  const double bp[] = {30, 42, 49, 53, 56, 58, 59, 60, 60};
  const double tp[] = {30, 60, 68, 73, 76, 78, 79, 80, 80};
  for (int i = 0; i < 9; ++i) {
    auto c = controller(r[kSetup + i]);
    EXPECT_EQ(c["bp"].num(), bp[i]) << "frame " << i;
    EXPECT_EQ(c["tp"].num(), tp[i]) << "frame " << i;
    EXPECT_EQ(c["drawchar"].num(), 1);
  }
  auto st = r[kSetup];
  // chartotal includes the leader, who is not a CaterpillarChara, so a party of three has two
  // followers.
  EXPECT_EQ(controller(st)["chartotal"].num(), 3);
  EXPECT_EQ(testsupport::instances_of(st, "CaterpillarChara").size(), 2u);
  EXPECT_NE(G(st)["cinstance"][0].num(), G(st)["cinstance"][1].num());
  EXPECT_EQ(controller(st)["bcolor"].num(), 3350579) << "dark purple-grey shadow";
}

TEST(PartyMenu, TopBarCursorRingsOverFivePagesAndNeverRestsOnTalk) {
  Game g;
  Script s;
  std::vector<long> frames;
  for (const char* k : {"Right", "Right", "Right", "Right", "Right", "Left", "Left", "Left", "Left", "Left"})
    frames.push_back(s.tap(k));
  auto r = play(g, s, frames);
  // Five Rights go 1, 3, 4, 5 and wrap to 0, stepping over 2; five Lefts walk the same ring
  // backwards.
  const double want[] = {1, 3, 4, 5, 0, 5, 4, 3, 1, 0};
  for (size_t i = 0; i < frames.size(); ++i) EXPECT_EQ(at(r[frames[i]], "menucoord", 0), want[i]) << "move " << i;
}

TEST(PartyMenu, EachPageOpensOnItsFirstStepAndCancelReturnsToTheTopBar) {
  struct Case {
    const char* moves;
    double menuno, submenu;
  };
  // An open page's menuno is the top bar's cursor plus one, which leaves 0 to mean the top bar
  // itself. An empty moves string adds no key and no delay.
  const Case cases[] = {{"", 1, 1}, {"Right", 2, 10}};
  for (const Case& c : cases) {
    Game g;
    Script s;
    s.tap(c.moves);
    const long open = s.tap("Z");
    const long back = s.tap("X");
    // Backspace has to follow the cancel, because an open page ignores it.
    const long fight = s.tap("Backspace");
    auto r = play(g, s, {open, back, fight});
    EXPECT_EQ(num(r[open], "menuno"), c.menuno) << c.moves;
    EXPECT_EQ(num(r[open], "submenu"), c.submenu) << c.moves;
    EXPECT_EQ(num(r[back], "menuno"), 0) << c.moves;
    EXPECT_EQ(num(r[back], "submenu"), 0) << c.moves;
    EXPECT_EQ(flow::instance(r[fight], "SetupRoom")["fields"]["done"].num(), 2) << "Backspace starts the fight";
  }
}

TEST(PartyMenu, BackspaceDoesNothingWhileAPageIsOpen) {
  Game g;
  Script s;
  s.tap("Z");
  const long b = s.tap("Backspace");
  auto r = play(g, s, {b});
  EXPECT_EQ(flow::instance(r[b], "SetupRoom")["fields"]["done"].num(), 0);
  // interact stays 5, the value it has while the menu is live.
  EXPECT_EQ(num(r[b], "interact"), 5);
}
