// The arena backdrop: its ramp, its fade, and the order of its fan colours.
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <string>
#include <vector>

#include "tests/support/harness.h"

namespace {

using testsupport::Game;
using testsupport::Json;

constexpr long kFirst = 32;

Json arena(Game& g, long frame) {
  auto v = testsupport::instances_of(g.state_at(frame), "JokerBgTriangleReal");
  return v.empty() ? Json() : v.front()["fields"];
}

Game& run(Game& g, const char* room, std::initializer_list<long> at, long last) {
  g.fixture(room);
  std::vector<std::string> a = {"--frames", std::to_string(last), "--seed", "3"};
  Game::add_state_at(a, at, g);
  auto r = g.run(a);
  EXPECT_EQ(r.status, 0) << r.err;
  return g;
}

TEST(JokerBgTriangleReal, SwitchedOnItRampsToFullSpeedInTenFramesAndFadesInOverFifty) {
  Game g;
  run(g, "fixture_arena_on", {kFirst, kFirst + 9, kFirst + 19, kFirst + 48, kFirst + 49}, kFirst + 49);
  EXPECT_NEAR(arena(g, kFirst)["rotspeed"].num(), 0.1, 1e-9);
  EXPECT_NEAR(arena(g, kFirst)["rot"].num(), 0.25, 1e-9);
  EXPECT_NEAR(arena(g, kFirst + 9)["rotspeed"].num(), 1, 1e-9);
  EXPECT_NEAR(arena(g, kFirst + 9)["rot"].num(), 2.5 * 5.5, 1e-9);
  EXPECT_NEAR(arena(g, kFirst + 19)["rot"].num(), 2.5 * 5.5 + 25, 1e-6) << "then 2.5 degrees a frame";
  EXPECT_NEAR(arena(g, kFirst + 19)["rotspeed"].num(), 1, 1e-9);
  EXPECT_EQ(arena(g, kFirst + 19)["bgx"].num(), 20);
  EXPECT_LT(arena(g, kFirst + 48)["bgalpha"].num(), 1);
  EXPECT_NEAR(arena(g, kFirst + 49)["bgalpha"].num(), 1, 1e-9);
}

TEST(JokerBgTriangleReal, OffItStandsStillAndStaysTransparent) {
  Game g;
  run(g, "fixture_arena_off", {kFirst + 30}, kFirst + 30);
  EXPECT_EQ(arena(g, kFirst + 30)["rot"].num(), 0);
  EXPECT_EQ(arena(g, kFirst + 30)["bgalpha"].num(), 0);
  EXPECT_EQ(arena(g, kFirst + 30)["bgx"].num(), 0);
}

TEST(JokerBgTriangleReal, TheRampNeverLowersAFasterSpeed) {
  // A hit leaving the boss at half HP sets 1.75: the fans turn 1.75 times as fast.
  Game g;
  run(g, "fixture_arena_fast", {kFirst, kFirst + 3}, kFirst + 3);
  EXPECT_NEAR(arena(g, kFirst)["rot"].num(), 2.5 * 1.75, 1e-9);
  EXPECT_NEAR(arena(g, kFirst + 3)["rot"].num(), 4 * 2.5 * 1.75, 1e-9);
  EXPECT_NEAR(arena(g, kFirst + 3)["rotspeed"].num(), 1.75, 1e-9);
}

TEST(JokerBgTriangleReal, NineSlicesOfTheThirdPassShiftTheCanopysColours) {
  // Standing still at angle 0, the canopy's last slice covers the top right corner. It is the
  // frame's 33rd slice call, so it takes the first dark blue (6, 6, 122); were every pass eight
  // slices long it would take the second (32, 32, 96).
  Game g;
  g.fixture("fixture_arena_off");
  auto r = g.run(
      {"--frames", std::to_string(kFirst), "--seed", "3", "--shot", std::to_string(kFirst) + ":" + g.path("shot.png")});
  ASSERT_EQ(r.status, 0) << r.err;
  int w = 0, h = 0, n = 0;
  unsigned char* px = stbi_load(g.path("shot.png").c_str(), &w, &h, &n, 4);
  ASSERT_TRUE(px);
  auto at = [&](int x, int y) {
    const unsigned char* p = px + 4 * (y * w + x);
    return std::vector<int>{p[0], p[1], p[2]};
  };
  EXPECT_EQ(at(560, 5), (std::vector<int>{6, 6, 122}));
  // The floor's first slice, right of the centre and below it: the frame's 8th call.
  EXPECT_EQ(at(600, 300), (std::vector<int>{32, 32, 96}));
  stbi_image_free(px);
}

}  // namespace
