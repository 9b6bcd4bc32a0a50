#include "core/setup.h"

#include "core/effects/setup.h"
#include "core/field/setup.h"
#include "core/globals.h"
#include "engine/runtime.h"

void core_setup() {
  core::register_global_dumper();
  core_effects_setup();
  core_field_setup();
  eng::RoomDef boot;
  boot.name = "room_init";
  eng::rt().add_room(boot);
}
