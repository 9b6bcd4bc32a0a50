#pragma once
// The common part of the spell animations that deal their damage themselves when their blow
// lands (the fun-mode powers). They are looked up by class name, so a power whose animation
// class is not registered deals its damage at once.
#include "engine/instance.h"

namespace battle {

class SpellAnim : public eng::Instance {
  ENG_CLASS(SpellAnim, eng::Instance)
 public:
  void fields(eng::FieldSink& f) const override;

  double star = 0;  // the monster slot hit
  double damage = 0;
  double caster = 0;            // party slot
  eng::Id target = eng::noone;  // the monster instance
};

}  // namespace battle
