#include "battle/battle_text.h"

#include "core/globals.h"
#include "core/text/writer.h"
#include "engine/runtime.h"

namespace battle {

text::Writer* battletext(BattleTextOwner& self) {
  eng::Runtime& r = eng::rt();
  const double xx = r.view.x, yy = r.view.y;
  text::Writer* w = r.create<text::Writer>(xx + 30, yy + 376);
  self.battlewriter = w->id;
  // The portrait class comes with the dialogue box; without it the message has no face.
  eng::Instance* face = r.create_by_name("Face", xx + 26, yy + 380);
  self.myface = face ? face->id : eng::noone;
  w->dialoguer = 1;
  w->facer = 1;
  // A faceless message still leaves the face's room free: the writer's own layout takes the
  // faceless line length from originalcharline, so both are shortened.
  if (core::g().fc == 0 && w->originalcharline == 33) w->charline = w->originalcharline = text::kFaceLine;
  return w;
}

eng::Id battletext_default(BattleTextOwner& self) {
  core::g().fc = 0;
  core::g().typer = 4;
  battletext(self);
  return self.battlewriter;
}

}  // namespace battle
