#include <cstdio>

#include "app/options.h"
#include "app/run.h"

int main(int argc, char** argv) {
  app::Options o;
  std::string err;
  if (!app::parse_options(argc, argv, o, err)) {
    std::fprintf(stderr, "zorbo: %s\n", err.c_str());
    std::fprintf(stderr,
                 "usage: zorbo [--headless] [--seed N] [--frames N] [--keys FILE] [--shot N:FILE]... "
                 "[--state FILE] [--state-at N:FILE]... [--dir DIR] [--room NAME] [--drive]\n");
    return 2;
  }
  return app::run(o);
}
