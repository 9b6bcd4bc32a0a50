#pragma once
// Comparisons of counters that step by fractions.
inline constexpr double kFxTolerance = 1e-9;
inline bool fx_at_most(double a, double b) { return a <= b + kFxTolerance; }
inline bool fx_at_least(double a, double b) { return a >= b - kFxTolerance; }
