// Random steering through every attack of the boss's table, phase after phase, normal and
// hard: the game must neither crash nor trip the sanitizers, and each phase must end clean for
// the next.
#include <algorithm>
#include <random>

#include "boss/attacks/attack_table.h"
#include "tests/attacks/support.h"

namespace boss {
static void PrintTo(const Attack& a, std::ostream* os) { *os << a.name; }
}  // namespace boss

namespace attacks {
namespace {

constexpr long kPhases = 4;
constexpr long kLeastFrames = 1200;  // per mode

// Arrow keys pressed and let go at random, a new choice every 3 to 20 frames.
std::string random_steering(unsigned seed, long frames) {
  std::mt19937 rng(seed);
  const char* keys[] = {"Left", "Right", "Up", "Down"};
  bool held[4] = {};
  std::string script;
  for (long f = testsupport::kFixtureFirstFrame; f < testsupport::kFixtureFirstFrame + frames;) {
    for (int k = 0; k < 4; ++k) {
      const bool want = rng() % 3 == 0;
      if (want != held[k]) script += std::to_string(f) + (want ? " down " : " up ") + keys[k] + "\n";
      held[k] = want;
    }
    f += 3 + static_cast<long>(rng() % 18);
  }
  return script;
}

class Soak : public ::testing::TestWithParam<boss::Attack> {};

TEST_P(Soak, RandomSteeringThroughPhaseAfterPhase) {
  const int type = static_cast<int>(GetParam().type);
  const long frames = std::max(kLeastFrames, kPhases * static_cast<long>(GetParam().length));
  for (const char* mode : {"", "_hard"}) {
    const std::string room = "fixture_attack_" + std::to_string(type) + mode + "_soak";
    SCOPED_TRACE(room);
    Game g;
    g.fixture(room);
    g.keys(random_steering(static_cast<unsigned>(type) * 2 + (*mode ? 1 : 0), frames));
    auto r = g.run(
        {"--seed", std::to_string(type), "--frames", std::to_string(testsupport::kFixtureFirstFrame + frames - 1)});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err.find("runtime error"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("Sanitizer"), std::string::npos) << r.err;
    auto cycle = testsupport::instances_of(r.state, "AttackFixtureCycle");
    ASSERT_EQ(cycle.size(), 1u);
    EXPECT_GE(field(cycle[0], "phases"), 3);
    EXPECT_EQ(all(r.state, "DBulletController").size(), 1u);
    EXPECT_EQ(all(r.state, "Heart").size(), 1u);
  }
}

INSTANTIATE_TEST_SUITE_P(Attacks, Soak, ::testing::ValuesIn(boss::kAttacks),
                         [](const ::testing::TestParamInfo<boss::Attack>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace attacks
