#include "boss/joker/generator.h"

#include "engine/runtime.h"

#if __has_include("boss/attacks/d_bullet_controller.h")
#include "boss/attacks/d_bullet_controller.h"
#define BOSS_HAS_GENERATOR 1
#endif

namespace boss {

void make_generator(double x, double y, const GeneratorValues& v) {
  eng::Instance* made = eng::rt().create_by_name("DBulletController", x, y);
#ifdef BOSS_HAS_GENERATOR
  if (!made || !made->is<DBulletController>()) return;
  auto* gen = static_cast<DBulletController*>(made);
  gen->type = v.type;
  gen->target = v.target;
  gen->damage = v.damage;
  if (v.grazepoints >= 0) gen->grazepoints = v.grazepoints;
  if (v.inv >= 0) gen->inv = v.inv;
#else
  (void)made;
  (void)v;
#endif
}

void generators_ready() {
#ifdef BOSS_HAS_GENERATOR
  eng::rt().with<DBulletController>([](DBulletController& g) { g.joker = 1; });
#endif
}

}  // namespace boss
