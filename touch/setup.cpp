#include "touch/setup.h"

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
}
