/*
 * Shakes an actor by setting its x to a stored start x plus a shrinking offset of alternating
 * sign. The spawners fill in target and strength, then call user event 0 directly to record the
 * start position; a shaker that was not started this way destroys itself at its first step.
 */
#include "core/effects/shakeobj.h"

#include "core/effects/spawned.h"
#include "engine/runtime.h"

namespace core {

void ShakeObj::on_user(int n) {
  eng::Runtime& r = eng::rt();
  eng::Instance* t = r.find(target);
  if (n == 0) {
    if (!t) {
      r.destroy(this);
      return;
    }
    active = 1;
    startx = t->x;
    starty = t->y;
  } else if (n == 1) {
    // A shaker never started has no start x to put back.
    if (t && active == 1) t->x = startx;
    r.destroy(this);
  }
}

void ShakeObj::on_step() {
  eng::Runtime& r = eng::rt();
  eng::Instance* t = r.find(target);
  if (active != 1 || !t) {
    r.destroy(this);
    return;
  }
  // Amplitude 10 with reduction 2 gives offsets -8, +6, -4, +2 and 0, so the last step leaves the
  // actor at startx.
  shakeamt -= shakereduct;
  shakesign = -shakesign;
  t->x = startx + shakeamt * shakesign;
  if (shakeamt <= 0) r.destroy(this);
}

void ShakeObj::fields(eng::FieldSink& f) const {
  f.handle("target", target);
  f("shakeamt", shakeamt);
  f("shakereduct", shakereduct);
  f("active", active);
  f("shakesign", shakesign);
  f("startx", startx);
  f("starty", starty);
}

namespace {
ShakeObj* start_shake(eng::Instance& self, double amount, double reduction) {
  ShakeObj* s = eng::rt().create<ShakeObj>(self.x, self.y);
  s->target = self.id;
  s->shakeamt = amount;
  s->shakereduct = reduction;
  s->on_user(0);
  return s;
}
}  // namespace

ShakeObj* shakeobj_spawn(eng::Instance& self) {
  ShakeObj* s = start_shake(self, 10, 2);
  if (SpawnedEffects* k = spawned_of(self)) k->shakeobj = s->id;
  return s;
}

ShakeObj* shakeobj_ext(eng::Instance& self, double amount, double reduction) {
  eng::Runtime& r = eng::rt();
  // Stopping the old shakes puts their actors back first, so the new one records a resting x and
  // not a displaced one.
  r.with<ShakeObj>([](ShakeObj& s) { s.on_user(1); });
  if (r.exists<ShakeObj>()) return nullptr;
  return start_shake(self, amount, reduction);
}

ShakeObj* minishakeobj(eng::Instance& self) { return start_shake(self, 4, 1); }

}  // namespace core
