#include "boss/setup.h"

#include "boss/arena.h"
#include "boss/attacks/attacks_setup.h"
#include "boss/body.h"
#include "boss/body_sounds.h"
#include "boss/scythes/scythes_setup.h"
#include "engine/runtime.h"

void boss_setup() {
  eng::Runtime& r = eng::rt();
  r.register_class<JokerBody>();
  r.register_class<JokerBgTriangleReal>();
  boss::body_sounds();
  boss::attacks_setup();
  boss::scythes_setup();
}
