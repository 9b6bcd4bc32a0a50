/*
 * Turns the command line into Options and starts the run with them. One that does not parse prints
 * the reason and the usage to stderr and returns 2 before anything runs.
 */
#include "app/main_entry.h"

#include <cstdio>

#include "app/options.h"
#include "app/run.h"

namespace app {

int main_entry(int argc, char** argv, void (*extra_setup)()) {
  Options o;
  std::string err;
  if (!parse_options(argc, argv, o, err)) {
    std::fprintf(stderr, "zorbo: %s\n", err.c_str());
    std::fprintf(stderr,
                 "usage: zorbo [--headless] [--seed N] [--frames N] [--keys FILE] [--shot N:FILE]... "
                 "[--state FILE] [--state-at N:FILE]... [--dir DIR] [--room NAME] [--drive]\n");
    return 2;
  }
  return run(o, extra_setup);
}

}  // namespace app
