// The lost battle end to end: the fatal hit, the game-over screen's 150 frames and the
// return to the setup room.
#include <stb/stb_image.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/harness.h"

namespace {

using testsupport::Game;
using testsupport::instances_of;
using testsupport::Json;

// The fixture room starts at frame 32, after the boot; its bullet lands at the room's 5th
// step, so the game-over room's frame t (its `timer`) is frame 36 + t.
constexpr long kFatal = 36;
long at(long timer) { return kFatal + timer; }

const std::vector<long> kTimers = {0, 1, 29, 30, 31, 49, 50, 89, 90, 139, 140, 150, 151};

Json init_of(const Json& s) {
  auto v = instances_of(s, "GameOverInit");
  return v.size() == 1 ? v[0] : Json{};
}

void run(Game& g, const std::string& room) {
  g.fixture(room);
  // Confirm and cancel do nothing on this screen.
  g.keys("60 tap Z\n70 tap X\n100 tap Return\n130 tap Z\n");
  std::vector<std::string> args = {
      "--seed", "5", "--frames", std::to_string(at(152)), "--shot", std::to_string(at(1)) + ":" + g.path("kept.png")};
  for (long t : kTimers) Game::add_state_at(args, {at(t)}, g);
  auto r = g.run(args);
  ASSERT_EQ(r.status, 0) << r.err;
}

TEST(GameOver, TheFatalHitKeepsThePictureAndTheScreenRunsItsCourse) {
  Game g;
  ASSERT_NO_FATAL_FAILURE(run(g, "room_combat_last_stand"));
  const Json fatal = g.state_at(at(0));
  EXPECT_EQ(fatal["room"].str(), "room_combat_last_stand");
  EXPECT_EQ(fatal["global"]["hp"][1].num(), -45);

  // Frames 1-29: the kept battle picture, the soul not yet shown.
  for (long t : {1L, 29L}) {
    const Json s = g.state_at(at(t));
    EXPECT_EQ(s["room"].str(), "room_gameover") << t;
    const Json init = init_of(s);
    EXPECT_EQ(init["fields"]["timer"].num(), t);
    EXPECT_FALSE(init["visible"].b) << t;
    auto markers = instances_of(s, "Marker");
    ASSERT_EQ(markers.size(), 1u) << t;
    EXPECT_EQ(markers[0]["id"].num(), init["fields"]["bg"].num());
    EXPECT_FALSE(s["global"]["screenshot"].is_null());
  }
  // Kept from the battle: blue on the left, green on the right.
  int w = 0, h = 0, n = 0;
  unsigned char* px = stbi_load(g.path("kept.png").c_str(), &w, &h, &n, 3);
  ASSERT_NE(px, nullptr);
  auto rgb = [&](int x, int y) {
    const unsigned char* p = px + 3 * (y * w + x);
    return uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
  };
  EXPECT_EQ(rgb(5, 5), 0x0000FFu);
  EXPECT_EQ(rgb(300, 470), 0x0000FFu);
  EXPECT_EQ(rgb(340, 5), 0x00FF00u);
  EXPECT_EQ(rgb(634, 474), 0x00FF00u);
  stbi_image_free(px);

  // 30: the soul alone where it last was; 31: the picture is gone.
  const Json s30 = g.state_at(at(30));
  EXPECT_TRUE(instances_of(s30, "Marker").empty());
  Json init = init_of(s30);
  EXPECT_TRUE(init["visible"].b);
  EXPECT_EQ(init["x"].num(), 200);
  EXPECT_EQ(init["y"].num(), 150);
  EXPECT_EQ(init["sprite"].str(), "spr_gameover_heart");
  EXPECT_FALSE(g.state_at(at(30))["global"]["screenshot"].is_null());
  EXPECT_TRUE(g.state_at(at(31))["global"]["screenshot"].is_null());

  // 50: cracked, 2 px to the left.
  EXPECT_EQ(init_of(g.state_at(at(49)))["sprite"].str(), "spr_gameover_heart");
  init = init_of(g.state_at(at(50)));
  EXPECT_EQ(init["sprite"].str(), "spr_gameover_heartbreak");
  EXPECT_EQ(init["x"].num(), 198);

  // 90: six shards fly from their places about the soul, 7 px in their first frame.
  EXPECT_TRUE(instances_of(g.state_at(at(89)), "Marker").empty());
  const Json s90 = g.state_at(at(90));
  EXPECT_FALSE(init_of(s90)["visible"].b);
  auto shards = instances_of(s90, "Marker");
  ASSERT_EQ(shards.size(), 6u);
  const double offsets[6][2] = {{-2, 0}, {0, 3}, {2, 6}, {8, 0}, {10, 3}, {12, 6}};
  for (size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(shards[i]["sprite"].str(), "spr_gameover_heartshard");
    double dx = shards[i]["x"].num() - (198 + offsets[i][0]);
    double dy = shards[i]["y"].num() - (150 + offsets[i][1]);
    double moved = std::hypot(dx, dy);
    EXPECT_GT(moved, 6.7) << i;
    EXPECT_LT(moved, 7.3) << i;
  }

  // 140: the fade; 150: the reset; then the setup room with the party restored.
  EXPECT_TRUE(instances_of(g.state_at(at(139)), "FadeOut").empty());
  EXPECT_EQ(instances_of(g.state_at(at(140)), "FadeOut").size(), 1u);
  const Json s150 = g.state_at(at(150));
  EXPECT_EQ(s150["room"].str(), "room_gameover");
  const Json after = g.state_at(at(151));
  EXPECT_EQ(after["room"].str(), "room_DARKempty");
  EXPECT_EQ(after["global"]["hp"][1].num(), 90);
  EXPECT_EQ(after["global"]["yellowed"].num(), 0);
}

TEST(GameOver, TheYellowSoulBreaksYellow) {
  Game g;
  ASSERT_NO_FATAL_FAILURE(run(g, "room_combat_last_stand_yellow"));
  EXPECT_EQ(init_of(g.state_at(at(30)))["sprite"].str(), "spr_gameover_heart_yellow");
  EXPECT_EQ(init_of(g.state_at(at(50)))["sprite"].str(), "spr_gameover_heartbreak_yellow");
  for (const Json& m : instances_of(g.state_at(at(90)), "Marker"))
    EXPECT_EQ(m["sprite"].str(), "spr_gameover_heartshard_yellow");
  EXPECT_EQ(g.state_at(at(151))["room"].str(), "room_DARKempty");
}

}  // namespace
