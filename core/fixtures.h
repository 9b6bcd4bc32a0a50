#pragma once
// Rooms that exist only for tests. A subsystem adds its fixture rooms at setup; they join the
// room table only when the environment variable ZORBO_FIXTURE names one of them, and then the
// boot's first room change goes to that room instead of the warning screen, after the whole
// start-up has run.
#include "engine/runtime.h"

namespace core {

void add_fixture_room(eng::RoomDef r);
// Called once after every subsystem's setup.
void install_fixture_rooms();

}  // namespace core
