// bench [NAME...]: runs the named benchmarks (every one when none is named).
#include <cstdio>
#include <cstring>

#include "bench/bench.h"

namespace bench {
std::vector<Entry>& registry() {
  static std::vector<Entry> r;
  return r;
}
}  // namespace bench

int main(int argc, char** argv) {
  int ran = 0;
  for (const bench::Entry& e : bench::registry()) {
    bool wanted = argc < 2;
    for (int i = 1; i < argc; ++i) wanted = wanted || std::strcmp(argv[i], e.name) == 0;
    if (!wanted) continue;
    e.run();
    ++ran;
  }
  if (ran == 0) {
    std::fprintf(stderr, "no benchmark of that name; known:");
    for (const bench::Entry& e : bench::registry()) std::fprintf(stderr, " %s", e.name);
    std::fprintf(stderr, "\n");
    return 2;
  }
  return 0;
}
