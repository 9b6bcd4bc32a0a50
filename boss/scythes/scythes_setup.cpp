/*
 * Makes the three scythe classes known to the runtime and adds their sounds; a new scythe class
 * needs its own line here.
 */
#include "boss/scythes/scythes_setup.h"

#include "boss/scythes/center_scythe.h"
#include "boss/scythes/laser_scythe.h"
#include "boss/scythes/scythe_sounds.h"
#include "boss/scythes/surprise_scythe.h"
#include "engine/runtime.h"

namespace boss {

void scythes_setup() {
  eng::Runtime& r = eng::rt();
  r.register_class<CenterScythe>();
  r.register_class<LaserScythe>();
  r.register_class<SurpriseScythe>();
  scythe_sounds_add();
}

}  // namespace boss
