#pragma once
// A solid-colour copy of an instance's picture that flashes up and fades out over 10 frames.
#include <cstdint>

#include "engine/instance.h"

namespace battle {

class OFlash : public eng::Instance {
  ENG_CLASS(OFlash, eng::Instance)
 public:
  void on_draw() override;
  void fields(eng::FieldSink& f) const override;

  eng::Id target = eng::noone;
  double flashcolor = 16777215;
  double flashspeed = 1;
  double siner = 0;
};

// An OFlash over the caller: its position, scales, sprite and frame, still, one depth unit in
// front; kept in the caller's `_oflash` when it has one.
OFlash* oflash_spawn(eng::Instance& self);

}  // namespace battle
