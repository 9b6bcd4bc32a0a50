/*
 * Fills the lowest slot that is approximately zero, so gaps left earlier are reused.
 */
#include "core/lists.h"

#include "engine/system.h"

namespace core {

bool list_append(List& list, double id) {
  list[12] = kStopMark;
  for (size_t i = 0; i < 12; ++i)
    if (eng::approx_eq(list[i], 0)) {
      list[i] = id;
      return true;
    }
  return false;
}

}  // namespace core
