#pragma once
// The party menu's TALK page: the leader's voice echoes back in the empty room.
#include "engine/instance.h"

namespace frontend {

// Runs as the party menu: opens the echo in a box kept in `talkdg` and counts it in `atalk`.
void talkroom(eng::Id& talkdg, double& atalk);

}  // namespace frontend
