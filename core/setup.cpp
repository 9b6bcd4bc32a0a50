#include "core/setup.h"

#include "core/assets.h"
#include "core/boot.h"
#include "core/effects/setup.h"
#include "core/globals.h"
#include "core/rooms.h"
#include "core/sound.h"
#include "core/timekeeper.h"
#include "engine/runtime.h"

void core_setup() {
  eng::Runtime& r = eng::rt();
  r.register_class<core::Initializer2>();
  r.register_class<core::TimeKeeper>();
  core::register_sprites();
  core::add_rooms();
  core::register_global_dumper();
  core_effects_setup();
  core::sound_setup();
}
