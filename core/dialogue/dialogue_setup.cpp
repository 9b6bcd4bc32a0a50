/*
 * Hands the runtime the dialogue box, the portrait and the two choicer classes in one call; no
 * instance is created here.
 */
#include "core/dialogue/dialogue_setup.h"

#include "core/dialogue/choicers.h"
#include "core/dialogue/dialoguer.h"
#include "core/dialogue/face.h"
#include "engine/runtime.h"

namespace dialogue {

void dialogue_setup() {
  eng::Runtime& r = eng::rt();
  r.register_class<dialogue::Dialoguer>();
  r.register_class<dialogue::Face>();
  r.register_class<dialogue::ChoicerOld>();
  r.register_class<dialogue::ChoicerNeo>();
}

}  // namespace dialogue
