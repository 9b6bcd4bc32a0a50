#include "core/rooms.h"

#include "engine/runtime.h"

namespace core {
namespace {

struct RoomSpec {
  const char* name;
  const char* holds;  // the class placed in it at (0, 0), or nullptr
  int width = 640, height = 480;
};

// In room order: the boot room first, the warning room right after it.
const RoomSpec kRooms[] = {
    {"room_init", "Initializer2"},
    {"room_warning", nullptr},      // the photosensitivity warning
    {"heh_idiot_baby", nullptr},    // the phone call
    {"PLACE_LOGO", nullptr},
    {"room_DARKempty", nullptr},    // the setup room
    {"room_cc_joker", nullptr},     // the battle room
    {"room_gameover", nullptr},
    {"room_unused", nullptr},       // the monologue; ends the program
    {"room_test", nullptr},         // after the dog-mode ending
    {"room_contact", nullptr, 320, 240},  // the questionnaire; no room change leads here
    {"room_glitched", nullptr},     // the crash-like closing screen; no room change leads here
};

}  // namespace

void add_rooms() {
  for (const RoomSpec& s : kRooms) {
    eng::RoomDef r;
    r.name = s.name;
    r.width = s.width;
    r.height = s.height;
    r.speed = 30;
    r.background = 0x000000;
    if (s.width != 640 || s.height != 480) {
      r.view.enabled = true;
      r.view.w = s.width;
      r.view.h = s.height;
    }
    if (s.holds) r.instances.push_back({s.holds, 0, 0});
    eng::rt().add_room(std::move(r));
  }
}

}  // namespace core
