#pragma once
// The battle message in the panel: a writer over the panel's text area and its face.
#include "engine/instance.h"

namespace text {
class Writer;
}

namespace battle {

// The handles a class that shows battle messages keeps.
struct BattleTextOwner {
  eng::Id battlewriter = eng::noone;
  eng::Id myface = eng::noone;
};

// A writer of `msg` in the current `typer` and face `fc`, kept in the caller's handles.
text::Writer* battletext(BattleTextOwner& self);
// The same with no face and the battle style; returns the caller's `battlewriter`.
eng::Id battletext_default(BattleTextOwner& self);

}  // namespace battle
