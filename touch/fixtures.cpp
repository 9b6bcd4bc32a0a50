#include "touch/fixtures.h"

#include <utility>

#include "core/fixtures.h"
#include "engine/runtime.h"
#include "touch/mobile_controls_button.h"
#include "touch/mobile_key.h"

namespace touch {

void touch_fixture_rooms() {
  // An empty room: nothing but the layer's own objects reads the keys.
  eng::RoomDef blank;
  blank.name = "fixture_touch";
  core::add_fixture_room(std::move(blank));
  // The same with the fixed layout, which the game itself never creates.
  eng::RoomDef fixed;
  fixed.name = "fixture_touch_mobilekey";
  fixed.creation_code = [] { eng::rt().create<MobileKey>(0, 0); };
  core::add_fixture_room(std::move(fixed));
  // The same with the arrow-button layout, which the game itself never creates either.
  eng::RoomDef buttons;
  buttons.name = "fixture_touch_buttons";
  buttons.creation_code = [] { eng::rt().create<MobileControlsButton>(0, 0); };
  core::add_fixture_room(std::move(buttons));
}

}  // namespace touch
