#include "core/rooms.h"

#include <vector>

#include "engine/runtime.h"

namespace core {
namespace {

struct RoomRow {
  const char* name;
  std::vector<eng::Placement> holds;  // by class name
  int width = 640, height = 480;
};

// In room order: the boot room first, the warning room right after it.
const RoomRow kRooms[] = {
    {"room_init", {{"Initializer2"}}},
    {"room_warning", {{"PROCESS_MESSAGE"}}},             // the photosensitivity warning
    {"heh_idiot_baby", {{"IdiotBabyEvent"}}, 320, 240},  // the phone call, in a normal-scale box
    {"PLACE_LOGO", {{"PROCESS_LOGO"}, {"Credits"}}},
    // The leader stands in the setup room (this one) and the battle room; the party menu and the
    // encounter make and place the followers.
    {"room_DARKempty",
     {{"SetupRoom"}, {"MainChara", 40, 290}, {"DarkController"}, {"PickMode", 540, 84}, {"Credits2"}}},
    {"room_cc_joker", {{"MainChara", 80, 220}, {"JokerBattleEvent"}, {"JokerBgTriangleReal"}}},  // the battle room
    {"room_gameover", {{"GameOverInit"}}},
    {"room_unused", {{"PROCESS_UNUSED"}}},             // the monologue; ends the program
    {"room_test", {{"DogEndingScreen"}}},              // after the dog-mode ending; leads nowhere
    {"room_contact", {{"DEVICE_CONTACT"}}, 320, 240},  // the questionnaire; no room change leads here
    {"room_glitched", {{"Glitched"}}},                 // the crash-like closing screen; no room change leads here
};

}  // namespace

void add_rooms() {
  for (const RoomRow& s : kRooms) {
    eng::RoomDef r;
    r.name = s.name;
    r.width = s.width;
    r.height = s.height;
    r.speed = 30;
    r.background = 0x000000;
    // Every room draws through its view, so a shake, a pan or a turn of the view moves the world
    // while what is drawn at the view's own place stays put on the screen.
    r.view.enabled = true;
    r.view.w = s.width;
    r.view.h = s.height;
    r.instances = s.holds;
    eng::rt().add_room(std::move(r));
  }
}

}  // namespace core
