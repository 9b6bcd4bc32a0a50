/*
 * Finds the effect handles a caller may carry, using a dynamic cast from its instance base across
 * to SpawnedEffects.
 */
#include "core/effects/spawned.h"

namespace core {

void SpawnedEffects::spawned_fields(eng::FieldSink& f) const {
  f.handle("thismarker", thismarker);
  f.handle("afterimage", afterimage);
  f.handle("shakeobj", shakeobj);
  f.handle("panner", panner);
}

SpawnedEffects* spawned_of(eng::Instance& caller) { return dynamic_cast<SpawnedEffects*>(&caller); }

}  // namespace core
