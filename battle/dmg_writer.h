#pragma once
// A popup number or label over a hero or a monster. Its maker sets `damage`, `type` and, when
// it wants, `delay` and `specialmessage` right after creating it.
#include "engine/instance.h"

namespace battle {

class DmgWriter : public eng::Instance {
  ENG_CLASS(DmgWriter, eng::Instance)
 public:
  void fields(eng::FieldSink& f) const override;

  double damage = 0;
  double type = 0;            // -1 hero hurt, 0-2 dealt by hero 1-3, 3 heal, 4 down, 99 attack up
  double delay = 2;           // frames before it shows
  double specialmessage = 0;  // which label, when not a number
  double delaytimer = 0, bounces = 0, stretch = 0.2, stretchgo = 0;
  double kill = 0, killtimer = 0, killactive = 0, vstart = 0;
};

}  // namespace battle
