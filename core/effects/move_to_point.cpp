/*
 * Glides an actor by means of a separate helper instance. The spawn routine fills in target,
 * destination and step count; the helper's first step turns them into a fixed move, and it ends
 * after the last step or once the target is gone.
 */
#include "core/effects/move_to_point.h"

#include <algorithm>

#include "engine/runtime.h"
#include "engine/system.h"

namespace core {

void MoveToPoint::on_step() {
  eng::Runtime& r = eng::rt();
  eng::Instance* t = r.find(target);
  if (!t) {
    r.destroy(this);
    return;
  }
  if (!begun_) {
    begun_ = true;
    // Fewer than one step would divide by zero or never finish: arrive in one.
    movemax = std::max(1.0, movemax);
    // Going from x 100 to 130 in 10 steps gives 3 per step.
    stepx = (movex - t->x) / movemax;
    stepy = (movey - t->y) / movemax;
  }
  t->x += stepx;
  t->y += stepy;
  movetimer += 1;
  if (eng::approx_ge(movetimer, movemax)) r.destroy(this);
}

void MoveToPoint::fields(eng::FieldSink& f) const {
  f.handle("target", target);
  f("movex", movex);
  f("movey", movey);
  f("movemax", movemax);
  f("movetimer", movetimer);
  f("stepx", stepx);
  f("stepy", stepy);
}

void move_to_point_over_time(eng::Instance& self, double x, double y, double steps) {
  MoveToPoint* m = eng::rt().create<MoveToPoint>(self.x, self.y);
  m->target = self.id;
  m->movex = x;
  m->movey = y;
  m->movemax = steps;
}

}  // namespace core
