#pragma once
// Frame numbers of the front end's screens in a run that starts at the boot.
#include <string>
#include <vector>

#include "tests/support/harness.h"

namespace flow {

constexpr long kBoot = 31;                     // the boot room's frames
constexpr long kWarning = kBoot + 1;           // first frame of the warning screen
constexpr long kLogoNatural = kWarning + 241;  // first logo frame when no key is pressed

// A key on the warning screen's first frame and confirm on the logo's second frame: the
// setup room's first frame then comes 30 frames after the skip.
inline std::string fast_keys() { return "32 tap M\n34 tap Z\n"; }
constexpr long kSetupFast = 34 + 30;

inline testsupport::Json instance(const testsupport::Json& state, const std::string& cls) {
  auto v = testsupport::instances_of(state, cls);
  return v.empty() ? testsupport::Json() : v.front();
}

inline std::vector<std::string> frames_args(long last, std::initializer_list<long> at, const testsupport::Game& g) {
  std::vector<std::string> a = {"--frames", std::to_string(last), "--seed", "7"};
  testsupport::Game::add_state_at(a, at, g);
  return a;
}

}  // namespace flow
