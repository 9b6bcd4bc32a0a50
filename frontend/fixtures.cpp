#include "frontend/fixtures.h"

#include "core/fixtures.h"
#include "core/globals.h"
#include "engine/runtime.h"
#include "frontend/exit_message.h"

namespace {
eng::RoomDef room(const char* name, std::vector<eng::Placement> placed, std::function<void()> code) {
  eng::RoomDef r;
  r.name = name;
  r.instances = std::move(placed);
  r.creation_code = std::move(code);
  return r;
}
}  // namespace

void frontend_fixture_rooms() {
  // The warning screen after the stats-file check found the file edited in the players' favour.
  core::add_fixture_room(room("fixture_warning_idiot_baby", {{"PROCESS_MESSAGE"}}, [] { core::g().idiot_baby_mode = 1; }));
  // The setup room with a page of the party menu open.
  core::add_fixture_room(room("fixture_setup_menu_open", {{"SetupRoom"}, {"PickMode", 540, 84}, {"Credits2"}}, [] {
    core::g().menuno = 1;
    core::g().submenu = 1;
  }));
  // The setup room after the run's first fight.
  core::add_fixture_room(room("fixture_setup_after_fight", {{"SetupRoom"}}, [] { core::g().first_time = 1; }));
  // The first-battle banner, before and after the best time was reached.
  core::add_fixture_room(room("fixture_exit_message", {}, [] { eng::rt().create<ExitMessage>(0, 0); }));
  core::add_fixture_room(room("fixture_exit_message_reached", {}, [] {
    core::g().firstreached = 1;
    eng::rt().create<ExitMessage>(0, 0);
  }));
}
