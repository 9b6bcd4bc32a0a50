/*
 * Registers fonts, classes, sprites and rooms, then runs the subsystems' setups, all in one fixed
 * sequence.
 */
#include "core/setup.h"

#include "core/assets.h"
#include "core/boot.h"
#include "core/dialogue/dialogue_setup.h"
#include "core/effects/effects_setup.h"
#include "core/field/field_setup.h"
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
  // Only stores a callback; the globals are read when a dump runs, so their values at this point
  // do not matter.
  core::register_global_dumper();
  core::effects_setup();
  core::sound_setup();
  text::text_setup();
  dialogue::dialogue_setup();
  core::field_setup();
}
