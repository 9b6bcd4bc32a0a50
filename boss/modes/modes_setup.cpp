/*
 * Makes the battle modes known to the engine: it registers their four instance classes with the
 * runtime, then adds the sounds that they play by number.
 */
#include "boss/modes/modes_setup.h"

#include "boss/modes/chaos_chaos.h"
#include "boss/modes/gusk_voice_replacer.h"
#include "boss/modes/mode_sounds.h"
#include "boss/modes/speeder.h"
#include "boss/modes/speedrunner.h"
#include "engine/runtime.h"

namespace boss {

void modes_setup() {
  eng::Runtime& r = eng::rt();
  r.register_class<ChaosChaos>();
  r.register_class<GuskVoiceReplacer>();
  r.register_class<Speeder>();
  r.register_class<Speedrunner>();
  mode_sounds_add();
}

}  // namespace boss
