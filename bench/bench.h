#pragma once
// A tiny registry of named benchmarks for the one `bench` binary. A file in bench/ adds one:
//
//   BENCH(draw) { ...; std::printf("draw: %.0f frames per second\n", fps); }
//
// `bench` runs them all; `bench NAME...` runs the named ones.
#include <chrono>
#include <vector>

namespace bench {

struct Entry {
  const char* name;
  void (*run)();
};
std::vector<Entry>& registry();
struct Register {
  Register(const char* name, void (*run)()) { registry().push_back({name, run}); }
};

// Seconds since an arbitrary start, for timing.
inline double now() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace bench

#define BENCH(name)                                                     \
  static void bench_##name();                                           \
  static const ::bench::Register bench_reg_##name(#name, bench_##name); \
  static void bench_##name()
