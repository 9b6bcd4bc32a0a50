#include "core/setup.h"

#include "core/globals.h"
#include "engine/runtime.h"

void core_setup() {
  core::register_global_dumper();
  eng::RoomDef boot;
  boot.name = "room_init";
  eng::rt().add_room(boot);
}
