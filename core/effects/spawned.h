#pragma once
// The handles the spawn routines keep in their caller. A class whose instances call them
// carries these beside its instance parent:
//   class HeroParent : public eng::Instance, public SpawnedEffects { ENG_CLASS(HeroParent, eng::Instance) ... };
// A caller without them still gets the new effect as the routine's result.
#include "engine/instance.h"

namespace core {

struct SpawnedEffects {
  eng::Id thismarker = eng::noone;  // dark_marker, marker_spawn
  eng::Id afterimage = eng::noone;  // afterimage_spawn
  eng::Id shakeobj = eng::noone;    // shakeobj_spawn
  eng::Id panner = eng::noone;      // pan, pan_to_obj

  // Adds the four handles to the caller's state dump.
  void spawned_fields(eng::FieldSink& f) const;
};

// The caller's handles, or nullptr when its class carries none.
SpawnedEffects* spawned_of(eng::Instance& caller);

}  // namespace core
