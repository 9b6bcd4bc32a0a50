/*
 * Creates still sprite props through one shared helper; the public routines differ only in the
 * scale they pass.
 */
#include "core/effects/marker.h"

#include "core/effects/spawned.h"
#include "engine/runtime.h"

namespace core {

namespace {
Marker* make_marker(eng::Instance& self, double x, double y, int sprite, double scale) {
  Marker* m = eng::rt().create<Marker>(x, y);
  m->sprite_index = sprite;
  m->image_speed = 0;
  m->image_xscale = m->image_yscale = scale;
  // Only the newest marker is remembered: another call overwrites the handle without destroying
  // the earlier marker.
  if (SpawnedEffects* k = spawned_of(self)) k->thismarker = m->id;
  return m;
}
}  // namespace

Marker* dark_marker(eng::Instance& self, double x, double y, int sprite) { return make_marker(self, x, y, sprite, 2); }

Marker* marker_spawn(eng::Instance& self, double x, double y, int sprite) { return make_marker(self, x, y, sprite, 1); }

}  // namespace core
