// The game's rounding: halves away from zero, in numbers and in the numbers it shows.
#include <gtest/gtest.h>

#include "engine/mathx.h"

TEST(Rounding, HalvesGoAwayFromZeroAndAShownZeroHasNoSign) {
  const struct {
    double v;
    double r;
    const char* text;
  } cases[] = {
      {0.5, 1, "1"},    {1.5, 2, "2"},    {2.5, 3, "3"},
      {-2.5, -3, "-3"}, {2.4999, 2, "2"}, {-0.4, 0, "0"},
      {-0.0, 0, "0"},   {59.5, 60, "60"}, {1e15 + 0.5, 1e15 + 1, "1000000000000001"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(eng::round_half(c.v), c.r) << c.v;
    EXPECT_EQ(eng::whole_text(c.v), c.text) << c.v;
  }
}
