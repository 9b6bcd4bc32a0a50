/*
 * Creates an attack generator and fills in its values, leaving its own setting wherever an
 * optional one is negative; marking generators ready is a separate, later call.
 */
#include "boss/joker/generator.h"

#include "boss/attacks/d_bullet_controller.h"
#include "engine/runtime.h"

namespace boss {

void make_generator(double x, double y, const GeneratorValues& v) {
  auto* gen = eng::rt().create<DBulletController>(x, y);
  gen->type = v.type;
  gen->target = v.target;
  gen->damage = v.damage;
  if (v.grazepoints >= 0) gen->grazepoints = v.grazepoints;
  if (v.inv >= 0) gen->inv = v.inv;
}

void generators_ready() {
  eng::rt().with<DBulletController>([](DBulletController& g) { g.joker = 1; });
}

}  // namespace boss
