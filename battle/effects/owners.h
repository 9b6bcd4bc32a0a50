#pragma once
// What the spawn routines of the battle effects keep in their caller. A class whose instances
// call them carries the matching part beside its instance parent:
//   class MonsterParent : public eng::Instance, public battle::OFlashOwner,
//                         public battle::SpareAnimOwner { ... };
// A caller without them still gets the new effect as the routine's result.
#include "engine/instance.h"

namespace battle {

struct OFlashOwner {
  eng::Id _oflash = eng::noone;  // the last flash made by oflash_spawn
  void oflash_fields(eng::FieldSink& f) const { f.handle("_oflash", _oflash); }
};

struct SpareAnimOwner {
  double sparedsprite = -1;        // the picture the spare effect shows; -1: the own sprite
  eng::Id spareanim = eng::noone;  // the last spare effect made by spareanim_spawn
  void spareanim_fields(eng::FieldSink& f) const {
    f("sparedsprite", sparedsprite);
    f.handle("spareanim", spareanim);
  }
};

}  // namespace battle
