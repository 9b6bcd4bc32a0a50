#include "core/core_fixtures.h"

#include "core/boot.h"
#include "core/fixtures.h"
#include "core/globals.h"

namespace core {

void core_fixture_rooms() {
  // Marks the record, then restarts the whole program from its first room.
  eng::RoomDef restart;
  restart.name = "fixture_restart";
  restart.creation_code = [] {
    g().flag[241] = 6;
    g().tarn_solo = 1;
    game_restart_true();
  };
  add_fixture_room(std::move(restart));
}

}  // namespace core
