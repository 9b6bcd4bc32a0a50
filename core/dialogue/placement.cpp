/*
 * Compares the leader's position with the view; without a leader both tests answer false, so
 * callers need no extra check.
 */
#include "core/dialogue/placement.h"

#include "core/field/main_chara.h"
#include "engine/runtime.h"

namespace dialogue {

bool leader_exists() { return eng::rt().exists<core::MainChara>(); }

bool leader_below(double px) {
  const core::MainChara* leader = eng::rt().first<core::MainChara>();
  return leader && leader->y > eng::rt().view.y + px;
}

}  // namespace dialogue
