#include "core/setup.h"

#include "engine/runtime.h"

void core_setup() {
  eng::RoomDef boot;
  boot.name = "room_init";
  eng::rt().add_room(boot);
}
