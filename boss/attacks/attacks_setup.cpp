#include "boss/attacks/attacks_setup.h"

#include "boss/attacks/d_bullet_controller.h"
#include "engine/runtime.h"

namespace boss {

void attacks_setup() {
  eng::Runtime& r = eng::rt();
  r.register_class<DBulletController>();
}

}  // namespace boss
