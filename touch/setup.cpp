#include "touch/setup.h"

#include "engine/input.h"
#include "engine/runtime.h"
#include "touch/controller.h"
#include "touch/mobile_controls.h"
#include "touch/mobile_controls_button.h"
#include "touch/mobile_key.h"
#include "touch/sounds.h"

void touch_setup() {
  eng::Runtime& r = eng::rt();
  r.register_class<touch::mb_cont_mobile>();
  r.register_class<touch::MobileKey>();
  r.register_class<touch::MobileControls>();
  r.register_class<touch::MobileControlsButton>();
  touch::touch_sounds();
  // The finger that shows the machine has a touch screen also presses what it lands on.
  eng::input_on_touch_screen([] {
    eng::rt().with<touch::MobileControls>([](touch::MobileControls& l) { l.arm(); });
    eng::rt().with<touch::MobileControlsButton>([](touch::MobileControlsButton& l) { l.arm(); });
  });
}
