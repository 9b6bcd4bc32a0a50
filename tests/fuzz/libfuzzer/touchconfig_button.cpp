/*
 * Hands each libFuzzer input to the arrow button layout's checks, which abort on failure.
 */
#include "tests/fuzz/targets.h"
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::touchconfig_button_target(data, size);
  return 0;
}
