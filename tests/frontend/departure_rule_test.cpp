// The setup room's rare departure, as a rule over the run's generator.
#include <gtest/gtest.h>

#include "core/globals.h"
#include "engine/system.h"
#include "frontend/setup_room.h"

TEST(DepartureRule, NeverBeforeTheFirstFightAndDrawsNothing) {
  core::reset_globals();
  core::g().first_time = 0;
  for (uint64_t seed = 1; seed <= 50; ++seed) {
    eng::random_set_seed(seed);
    for (int i = 0; i < 200; ++i) ASSERT_FALSE(frontend::setup_room_departs_to_unused());
    int64_t next = eng::irandom(1000000);
    eng::random_set_seed(seed);
    EXPECT_EQ(eng::irandom(1000000), next) << "the rule must not use up draws before the first fight";
  }
}

TEST(DepartureRule, OneIn101AfterTheFirstFight) {
  core::reset_globals();
  core::g().first_time = 1;
  int hits = 0;
  const int seeds = 100, per_seed = 1010;
  for (uint64_t seed = 1; seed <= seeds; ++seed) {
    eng::random_set_seed(seed);
    for (int i = 0; i < per_seed; ++i) hits += frontend::setup_room_departs_to_unused() ? 1 : 0;
  }
  // 101000 departures: 1000 expected, standard deviation about 31.5; allow four of them.
  EXPECT_NEAR(hits, 1000, 126);
}
