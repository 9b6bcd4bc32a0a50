#include <stb/stb_image.h>

#include <algorithm>

#include "tests/e2e_core/core_e2e.h"

namespace {

using testsupport::Game;

// Brightest channel over the picture's top-left corner, where the quit message stands, and
// over the rest of the picture.
struct Brightness {
  int corner = -1, elsewhere = -1;
};
Brightness brightness(const std::string& png) {
  int w = 0, h = 0, n = 0;
  unsigned char* px = stbi_load(png.c_str(), &w, &h, &n, 4);
  Brightness b;
  if (!px) return b;
  b.corner = b.elsewhere = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const unsigned char* p = px + 4 * (y * w + x);
      int v = std::max({p[0], p[1], p[2]});
      int& into = x < 4 + 2 * 60 && y < 4 + 2 * 12 ? b.corner : b.elsewhere;
      into = std::max(into, v);
    }
  stbi_image_free(px);
  return b;
}

TEST(QuitMessage, FadesInWithTheHoldAndOutAfterRelease) {
  Game game;
  // In the boot room, which draws nothing else: Escape held from frame 2 to 21.
  game.keys("2 down Escape\n22 up Escape\n");
  std::vector<std::string> args = {"--seed", "1", "--frames", "31"};
  const std::pair<long, int> frames[] = {
      {1, 0},                // not held: nothing
      {2, 17},               // count 1: 1/15 of full white
      {16, 255},             // count 15: opaque
      {21, 255}, {22, 255},  // released: count 18, still full
      {28, 102},             // count 6: 6/15
      {31, 0},               // count 0: gone
  };
  for (const auto& [f, v] : frames) {
    args.push_back("--shot");
    args.push_back(std::to_string(f) + ":" + game.path("shot-" + std::to_string(f) + ".png"));
  }
  auto r = game.run(args);
  ASSERT_EQ(r.status, 0) << r.err;
  for (const auto& [f, v] : frames) {
    Brightness b = brightness(game.path("shot-" + std::to_string(f) + ".png"));
    EXPECT_NEAR(b.corner, v, 2) << "frame " << f;
    EXPECT_EQ(b.elsewhere, 0) << "frame " << f;
  }
}

}  // namespace
