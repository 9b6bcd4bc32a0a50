#pragma once
// Angles in degrees, counterclockwise, 0 pointing right, with y growing downward; the game's
// rounding.
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

namespace eng {

constexpr double kPi = 3.14159265358979323846;
inline double degtorad(double d) { return d * kPi / 180.0; }
inline double radtodeg(double r) { return r * 180.0 / kPi; }
inline double lengthdir_x(double len, double dir) {
  double v = len * std::cos(degtorad(dir));
  return std::fabs(v) < 1e-12 ? 0.0 : v;
}
inline double lengthdir_y(double len, double dir) {
  double v = -len * std::sin(degtorad(dir));
  return std::fabs(v) < 1e-12 ? 0.0 : v;
}
inline double point_direction(double x1, double y1, double x2, double y2) {
  double d = radtodeg(std::atan2(-(y2 - y1), x2 - x1));
  return d < 0 ? d + 360 : d;
}
inline double point_distance(double x1, double y1, double x2, double y2) { return std::hypot(x2 - x1, y2 - y1); }
// Signed difference dest - src wrapped into (-180, 180].
inline double angle_difference(double dest, double src) {
  double d = std::fmod(dest - src, 360.0);
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  return d;
}
inline double sign(double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }
inline double clamp(double v, double lo, double hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline double lerp(double a, double b, double t) { return a + (b - a) * t; }
// Round half away from zero: the game's rounding everywhere.
inline double round_half(double v) { return std::round(v); }
// A number as the game shows it: rounded the game's way, a zero without a sign.
inline std::string whole_text(double v) {
  double r = round_half(v);
  if (r == 0) r = 0;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.0f", r);
  return buf;
}

// A number that came from outside (a file, a setting) as a whole number of type Int, truncated
// toward zero like a cast, but defined for every input: NaN gives `fallback`, and values beyond
// Int's range give its nearest end. Use it for every such conversion instead of a cast.
template <class Int>
Int checked_int(double v, Int fallback = 0) {
  static_assert(std::numeric_limits<Int>::is_integer);
  if (std::isnan(v)) return fallback;
  // Both ends as doubles: the lowest is a power of two (exact); past the highest means at or
  // above 2^digits, also exact.
  constexpr double lo = static_cast<double>(std::numeric_limits<Int>::lowest());
  constexpr double hi_excl = 2.0 * static_cast<double>(Int{1} << (std::numeric_limits<Int>::digits - 1));
  if (v <= lo) return std::numeric_limits<Int>::lowest();
  if (v >= hi_excl) return std::numeric_limits<Int>::max();
  return static_cast<Int>(v);
}

}  // namespace eng
