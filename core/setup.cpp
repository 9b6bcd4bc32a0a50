#include "core/setup.h"

#include "core/effects/setup.h"
#include "core/globals.h"
#include "core/sound.h"
#include "core/text/text_setup.h"
#include "engine/runtime.h"
#include "fonts_baked.h"

void core_setup() {
  assets::register_fonts();  // fonts 0 to 5 first: the boot adds its digit fonts after them
  core::register_global_dumper();
  core_effects_setup();
  core::sound_setup();
  text::text_setup();
  eng::RoomDef boot;
  boot.name = "room_init";
  eng::rt().add_room(boot);
}
