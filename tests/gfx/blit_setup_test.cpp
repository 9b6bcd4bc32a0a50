// What a blit works out before it draws, each against the plain way of doing it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "engine/gfx_raster.h"

namespace {
using eng::raster::round_to_int64;

TEST(BlitSetup, RoundingGivesLlroundsValue) {
  const double ulp_below_half = std::nextafter(0.5, 0.0);
  const double big = std::ldexp(1.0, 52);
  const double hard[] = {0.0,
                         -0.0,
                         0.5,
                         -0.5,
                         1.5,
                         -1.5,
                         2.5,
                         -2.5,
                         ulp_below_half,
                         -ulp_below_half,
                         std::nextafter(0.5, 1.0),
                         std::nextafter(1.5, 0.0),
                         std::nextafter(-2.5, 0.0),
                         big - 0.5,
                         -(big - 0.5),
                         big - 1.5,
                         big,
                         big + 1,
                         -big - 3,
                         std::ldexp(1.0, 53) + 2,
                         std::ldexp(1.0, 62),
                         -std::ldexp(1.0, 62),
                         std::ldexp(1.0, 46),  // the ends of the clamped ranges in both precisions
                         -std::ldexp(1.0, 46),
                         std::nextafter(std::ldexp(1.0, 63), 0.0),
                         -std::ldexp(1.0, 63),
                         std::numeric_limits<double>::denorm_min(),
                         -std::numeric_limits<double>::min(),
                         12345.4999999999,
                         -98765.5000000001};
  for (double v : hard) EXPECT_EQ(round_to_int64(v), std::llround(v)) << v;
  // Random bit patterns over the whole range the conversions use, and random values near
  // halves, where the rounding decides.
  uint64_t s = 0x9E3779B97F4A7C15ull;
  auto next = [&s] {
    s ^= s << 13;
    s ^= s >> 7;
    s ^= s << 17;
    return s;
  };
  for (int i = 0; i < 200000; ++i) {
    double v;
    const uint64_t bits = next();
    std::memcpy(&v, &bits, sizeof v);
    if (!(std::fabs(v) < std::ldexp(1.0, 62))) v = std::ldexp(double(int64_t(bits) >> 20), -int(bits % 40));
    const double near_half = std::floor(v) + 0.5 + double(int64_t(next() % 9) - 4) * std::ldexp(std::fabs(v), -52);
    ASSERT_EQ(round_to_int64(v), std::llround(v)) << v;
    if (std::fabs(near_half) < std::ldexp(1.0, 62)) {
      ASSERT_EQ(round_to_int64(near_half), std::llround(near_half)) << near_half;
    }
  }
}

}  // namespace
