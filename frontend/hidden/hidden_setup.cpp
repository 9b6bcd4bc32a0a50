/*
 * Makes the classes of the hidden rooms known to the runtime, the puff class that WyndogSummon
 * creates among them, and then adds the sounds these rooms play.
 */
#include "frontend/hidden/hidden_setup.h"

#include "engine/runtime.h"
#include "frontend/hidden/glitched.h"
#include "frontend/hidden/hidden_sounds.h"
#include "frontend/hidden/idiot_baby_event.h"
#include "frontend/hidden/process_unused.h"
#include "frontend/hidden/wyndog_summon.h"

namespace frontend {

void hidden_setup() {
  eng::Runtime& r = eng::rt();
  r.register_class<IdiotBabyEvent>();
  r.register_class<PROCESS_UNUSED>();
  r.register_class<Glitched>();
  r.register_class<WyndogSummon>();
  r.register_class<WyndogPoof>();
  hidden_sounds();
}

}  // namespace frontend
