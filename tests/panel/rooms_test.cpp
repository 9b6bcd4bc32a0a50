// The panel's test rooms end to end through the game binary.
#include "tests/support/harness.h"

namespace {

using testsupport::Game;
using testsupport::instances_of;
using testsupport::Json;

// A wrong count is a non-fatal failure, so the caller's checks still run: with none found they
// read an empty Json, with several the first instance.
Json only(const Json& state, const std::string& cls) {
  auto v = instances_of(state, cls);
  EXPECT_EQ(v.size(), 1u) << cls;
  return v.empty() ? Json{} : v[0];
}

TEST(PanelRooms, TheChoosingHerosBoxIsRaisedAndTheBarShowsTheTp) {
  struct Case {
    const char* room;
    // The rise of each slot's box after 70 frames. -32 is the top, which panel_rise reaches from 0
    // in seven steps; 0 is a box at rest.
    std::vector<double> mmy;
    // The TP is expected in both apparent and current, so the fill must have caught up with the
    // shown value. 249 of 250 must not yet count as maxed.
    double tp, maxed;
  };
  const Case cases[] = {
      {"room_panel_test", {0, -32, 0}, 150, 0},
      {"room_panel_glow", {0, 0, -32}, 250, 1},
      {"room_panel_two", {-32, 0, 0}, 249, 0},
  };
  for (const Case& c : cases) {
    Game g;
    g.fixture(c.room);
    auto r = g.run({"--frames", "70", "--seed", "1"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.state["room"].str(), c.room);
    const Json host = only(r.state, "PanelHost");
    EXPECT_EQ(host["fields"]["mmy"].nums(), c.mmy) << c.room;
    const Json bar = only(r.state, "TensionBar");
    EXPECT_EQ(bar["fields"]["apparent"].num(), c.tp) << c.room;
    EXPECT_EQ(bar["fields"]["current"].num(), c.tp) << c.room;
    EXPECT_EQ(bar["fields"]["maxed"].num(), c.maxed) << c.room;
  }
}

TEST(PanelRooms, PopupsAndEffectsEndThemselves) {
  Game g;
  g.fixture("room_panel_popups");
  std::vector<std::string> args = {"--frames", "110", "--seed", "3"};
  // The look at frame 40 proves that the popups and the spare animation did appear, so their
  // absence at frame 110 means that they ended.
  Game::add_state_at(args, {40}, g);
  auto r = g.run(args);
  ASSERT_EQ(r.status, 0) << r.err;
  const Json early = g.state_at(40);
  EXPECT_EQ(instances_of(early, "DmgWriter").size(), 10u);
  EXPECT_EQ(instances_of(early, "SpareAnim").size(), 1u);
  EXPECT_TRUE(instances_of(r.state, "DmgWriter").empty());
  EXPECT_TRUE(instances_of(r.state, "SpareAnim").empty());
  EXPECT_TRUE(instances_of(r.state, "HealAnim").empty());
  EXPECT_TRUE(instances_of(r.state, "OFlash").empty());
}

}  // namespace
