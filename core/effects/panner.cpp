#include "core/effects/panner.h"

#include <algorithm>
#include <cmath>

#include "core/effects/spawned.h"
#include "engine/runtime.h"
#include "engine/sprite.h"
#include "engine/system.h"

namespace core {

void Panner::on_step() {
  eng::Runtime& r = eng::rt();
  r.view.x += panx;
  r.view.y += pany;
  pantimer += 1;
  // At least one move, so a pan of no steps cannot run forever.
  if (eng::approx_ge(pantimer, panmax)) r.destroy(this);
}

void Panner::fields(eng::FieldSink& f) const {
  f("panx", panx);
  f("pany", pany);
  f("panmax", panmax);
  f("pantimer", pantimer);
}

Panner* pan(eng::Instance& self, double dx, double dy, double steps) {
  Panner* p = eng::rt().create<Panner>(self.x, self.y);
  p->panx = dx;
  p->pany = dy;
  p->panmax = steps;
  if (SpawnedEffects* k = spawned_of(self)) k->panner = p->id;
  return p;
}

Panner* pan_to_obj(eng::Instance& self, eng::Id instance, double steps) {
  eng::Runtime& r = eng::rt();
  const eng::Instance* o = r.find(instance);
  if (!o) return nullptr;
  double sw = 0, sh = 0;
  if (const eng::Sprite* s = eng::sprite_get(o->sprite_index)) {
    sw = s->width * std::fabs(o->image_xscale);
    sh = s->height * std::fabs(o->image_yscale);
  }
  const eng::View& v = r.view;
  double gx = o->x - std::floor(v.w / 2 - sw / 2);
  double gy = o->y - std::floor(v.h / 2 - sh / 2);
  // Lower bound first: a room narrower than the view ends at room size - view size.
  gx = std::min(std::max(gx, 0.0), r.room_width - v.w);
  gy = std::min(std::max(gy, 0.0), r.room_height - v.h);
  steps = std::max(1.0, steps);
  return pan(self, (gx - v.x) / steps, (gy - v.y) / steps, steps);
}

}  // namespace core
