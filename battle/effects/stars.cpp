/*
 * Creates star markers and remembers their ids; faded stars are destroyed, but their ids stay
 * listed until clear.
 */
#include "battle/effects/stars.h"

#include "core/effects/marker.h"
#include "engine/runtime.h"
#include "engine/system.h"

namespace battle {

core::Marker* StarList::add(int sprite, double x, double y) {
  core::Marker* m = eng::rt().create<core::Marker>(x, y);
  m->sprite_index = sprite;
  m->image_xscale = m->image_yscale = 2;
  m->image_alpha = 2;
  m->image_speed = 0.25;
  stars.push_back(m->id);
  return m;
}

void StarList::turn_and_fade(double degrees) {
  eng::Runtime& r = eng::rt();
  for (eng::Id id : stars) {
    eng::Instance* s = r.find(id);
    if (!s) continue;
    s->image_angle += degrees;
    s->image_alpha -= 0.1;
    // Twenty steps of 0.1 from 2 need not give exactly 0 in binary floating point, hence the
    // tolerant compare.
    if (eng::approx_le(s->image_alpha, 0)) r.destroy(s);
  }
}

void StarList::clear() {
  for (eng::Id id : stars) eng::rt().destroy(id);
  stars.clear();
}

}  // namespace battle
