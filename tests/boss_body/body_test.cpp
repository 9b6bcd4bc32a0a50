// The boss's body end to end in its fixture rooms: float, chain swing, vanish and return,
// the scythe form, and the ground shadow.
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/harness.h"

namespace {

using testsupport::Game;
using testsupport::Json;

constexpr long kFirst = 32;  // the fixture room's first frame, after the boot

struct BodyRun {
  Game g;
  explicit BodyRun(const std::string& room, std::initializer_list<long> at, long last) {
    g.fixture(room);
    std::vector<std::string> a = {"--frames", std::to_string(last), "--seed", "3"};
    Game::add_state_at(a, at, g);
    auto r = g.run(a);
    EXPECT_EQ(r.status, 0) << r.err;
  }
  Json body(long frame) {
    auto v = testsupport::instances_of(g.state_at(frame), "JokerBody");
    return v.empty() ? Json() : v.front();
  }
  double field(long frame, const char* name) { return body(frame)["fields"][name].num(); }
};

TEST(JokerBody, FloatsOneStepPerDrawAndKeepsItsOwnPicture) {
  BodyRun r("fixture_body_idle", {kFirst, kFirst + 9}, kFirst + 9);
  EXPECT_DOUBLE_EQ(r.field(kFirst, "floatsiner"), 1);
  EXPECT_DOUBLE_EQ(r.field(kFirst + 9, "floatsiner"), 10);
  EXPECT_EQ(r.field(kFirst + 9, "condition"), 0);
  EXPECT_EQ(r.body(kFirst)["sprite"].str(), "spr_jokerbody");
}

TEST(JokerBody, ChainSwingLastsOneFramePerPixelOfItsWidth) {
  // maxdist 30: drawn at 30, 29 ... 1, idle again after the 30th draw.
  BodyRun r("fixture_body_hit", {kFirst, kFirst + 28, kFirst + 29}, kFirst + 29);
  EXPECT_DOUBLE_EQ(r.field(kFirst, "maxdist"), 29);
  EXPECT_NEAR(r.field(kFirst, "siner"), 0.8 + 30.0 / 50, 1e-9);
  EXPECT_EQ(r.field(kFirst + 28, "condition"), 1);
  EXPECT_DOUBLE_EQ(r.field(kFirst + 28, "maxdist"), 1);
  EXPECT_EQ(r.field(kFirst + 29, "condition"), 0);
  EXPECT_DOUBLE_EQ(r.field(kFirst + 29, "maxdist"), 0);
}

TEST(JokerBody, SwingWidthIsCappedByMode) {
  struct Case {
    const char* room;
    double after_first_draw;
  };
  for (const Case c : {Case{"fixture_body_hit_wide", 149}, Case{"fixture_body_hit_dog", 29}}) {
    BodyRun r(c.room, {kFirst}, kFirst);
    EXPECT_DOUBLE_EQ(r.field(kFirst, "maxdist"), c.after_first_draw) << c.room;
    // the step along the swing is held at 2 for a wide swing
    EXPECT_NEAR(r.field(kFirst, "siner"), c.after_first_draw > 100 ? 2 : 0.8 + 30.0 / 50, 1e-9) << c.room;
  }
}

TEST(JokerBody, VanishesStaysAwayUntilTheClockIsNearlyOutThenReturns) {
  // The fixture's clock starts at 30 and falls by one each step, so it reads 61 - frame in the
  // draw of that frame.
  BodyRun r("fixture_body_vanish", {kFirst + 2, kFirst + 3, kFirst + 18, kFirst + 19, kFirst + 22, kFirst + 23},
            kFirst + 23);
  EXPECT_EQ(r.field(kFirst + 2, "condition"), 2);
  EXPECT_DOUBLE_EQ(r.field(kFirst + 2, "size"), 0.5);
  EXPECT_EQ(r.field(kFirst + 3, "condition"), 4) << "four frames of vanishing";
  EXPECT_DOUBLE_EQ(r.field(kFirst + 3, "size"), 2);
  EXPECT_EQ(r.field(kFirst + 18, "condition"), 4) << "the clock is at 11";
  EXPECT_EQ(r.field(kFirst + 19, "condition"), 3) << "the clock is at 10";
  EXPECT_DOUBLE_EQ(r.field(kFirst + 19, "size"), 0);
  EXPECT_EQ(r.field(kFirst + 22, "condition"), 3);
  EXPECT_EQ(r.field(kFirst + 23, "condition"), 0) << "four frames of reappearing";
  EXPECT_DOUBLE_EQ(r.field(kFirst + 23, "size"), 2);
}

TEST(JokerBody, ScytheFormFliesUpFadesAndWaitsWithoutABattle) {
  const long t14 = kFirst + 13, t16 = kFirst + 15, t40 = kFirst + 39, late = kFirst + 90;
  BodyRun r("fixture_body_scythe", {t14, t16, t40, late}, late);
  EXPECT_NE(r.field(t14, "s_sprite"), r.field(t16, "s_sprite")) << "the teleport picture becomes the scythe";
  EXPECT_GT(r.field(t16, "s_yscale"), 2) << "stretched tall, then squeezed back";
  EXPECT_DOUBLE_EQ(r.field(t40, "s_yscale"), 2);
  EXPECT_DOUBLE_EQ(r.field(t40, "s_y"), -3.0 * (1 + 11) * 11 / 2);
  EXPECT_NEAR(r.field(t40, "s_alpha"), -0.1, 1e-9);
  EXPECT_EQ(r.field(late, "condition"), 5);
  EXPECT_DOUBLE_EQ(r.field(late, "timer"), 91);
}

// Red, green and blue at a picture position.
std::vector<int> pixel(const std::string& png, int x, int y) {
  int w = 0, h = 0, n = 0;
  unsigned char* px = stbi_load(png.c_str(), &w, &h, &n, 4);
  if (!px) return {};
  const unsigned char* p = px + 4 * (y * w + x);
  std::vector<int> v = {p[0], p[1], p[2]};
  stbi_image_free(px);
  return v;
}

// The brightest channel over the left half of the picture, where the fixture's hero stands.
int left_half_brightness(const std::string& png) {
  int w = 0, h = 0, n = 0;
  unsigned char* px = stbi_load(png.c_str(), &w, &h, &n, 4);
  if (!px) return -1;
  int best = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w / 2; ++x)
      for (int c = 0; c < 3; ++c) best = std::max(best, int(px[4 * (y * w + x) + c]));
  stbi_image_free(px);
  return best;
}

TEST(JokerBody, HeroesVanishWithTheBodyAndReturnWithIt) {
  Game g;
  g.fixture("fixture_body_vanish");
  std::vector<std::string> a = {"--frames", std::to_string(kFirst + 24), "--seed", "3"};
  auto file = [&](long f) { return g.path("shot-" + std::to_string(f) + ".png"); };
  for (long f : {kFirst + 5, kFirst + 18, kFirst + 24}) {
    a.push_back("--shot");
    a.push_back(std::to_string(f) + ":" + file(f));
  }
  auto r = g.run(a);
  ASSERT_EQ(r.status, 0) << r.err;
  auto shot = [&](long f) { return left_half_brightness(file(f)); };
  EXPECT_EQ(shot(kFirst + 5), 0) << "gone while the boss is away";
  EXPECT_EQ(shot(kFirst + 18), 0) << "still gone with 11 frames left";
  EXPECT_GT(shot(kFirst + 24), 200) << "back at full opacity";
}

TEST(JokerBody, GroundShadowLiesUnderTheFeet) {
  Game g;
  g.fixture("fixture_boss_battle");
  auto r = g.run(
      {"--frames", std::to_string(kFirst), "--seed", "3", "--shot", std::to_string(kFirst) + ":" + g.path("shot.png")});
  ASSERT_EQ(r.status, 0) << r.err;
  // The boss stands at (500, 160); its class picture is 30 wide, so the shadow spans about
  // 495 to 545 and 240 to 245, over the arena's floor.
  EXPECT_EQ(pixel(g.path("shot.png"), 520, 243), (std::vector<int>{0, 0, 0}));
  EXPECT_NE(pixel(g.path("shot.png"), 520, 250), (std::vector<int>{0, 0, 0}));
  EXPECT_NE(pixel(g.path("shot.png"), 520, 200), (std::vector<int>{0, 0, 0})) << "the body itself";
}

}  // namespace
