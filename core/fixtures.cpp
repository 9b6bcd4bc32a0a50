/*
 * Queues room definitions in one static list, then moves the whole list into the runtime's room
 * table once the environment variable is set; without it, nothing is added.
 */
#include "core/fixtures.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace core {
namespace {
std::vector<eng::RoomDef>& pending() {
  static std::vector<eng::RoomDef> rooms;
  return rooms;
}
}  // namespace

void add_fixture_room(eng::RoomDef r) { pending().push_back(std::move(r)); }

void install_fixture_rooms() {
  const char* want = std::getenv("ZORBO_FIXTURE");
  if (!want || !*want) return;
  eng::Runtime& r = eng::rt();
  int target = -1;
  for (eng::RoomDef& def : pending()) {
    if (def.name == want) target = r.room_count();
    r.add_room(std::move(def));
  }
  pending().clear();
  if (target < 0) {
    std::fprintf(stderr, "no fixture room named %s\n", want);
    return;
  }
  r.room_filter = [target, done = false](int from, int to) mutable {
    // Diverts only the first change out of room 0; the mutable `done` lets later changes through.
    if (done || from != 0) return to;
    done = true;
    return target;
  };
}

}  // namespace core
