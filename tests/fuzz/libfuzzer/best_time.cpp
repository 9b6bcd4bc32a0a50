/*
 * Hands each libFuzzer input to best_time_target, which aborts on a bad value.
 */
#include "tests/fuzz/best_time_target.h"
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::best_time_target(data, size);
  return 0;
}
