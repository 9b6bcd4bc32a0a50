#include "core/setup.h"

#include "core/assets.h"
#include "core/boot.h"
#include "core/dialogue/setup.h"
#include "core/effects/setup.h"
#include "core/field/setup.h"
#include "core/globals.h"
#include "core/rooms.h"
#include "core/sound.h"
#include "core/text/text_setup.h"
#include "core/timekeeper.h"
#include "engine/runtime.h"
#include "fonts_baked.h"

void core_setup() {
  assets::register_fonts();  // fonts 0 to 5 first: the boot adds its digit fonts after them
  eng::Runtime& r = eng::rt();
  r.register_class<core::Initializer2>();
  r.register_class<core::TimeKeeper>();
  core::register_sprites();
  core::add_rooms();
  core::register_global_dumper();
  core_effects_setup();
  core::sound_setup();
  text::text_setup();
  core_dialogue_setup();
  core_field_setup();
}
