/*
 * Swings the view about the origin recorded at the shake's first step. That step makes the first
 * swing; from then on each alarm swings to the other side, lowers the amplitude and arms the next
 * one, and destruction puts the origin back.
 */
#include "core/effects/shake.h"

#include <algorithm>

#include "core/flags.h"
#include "core/globals.h"
#include "engine/runtime.h"

namespace core {

namespace {
// flag[12] holds the view still while shakes run their course.
bool view_held() { return core::g().flag[core::flags::kNoShake] == 1; }

// Keeps the alarm from being armed with less than 1.
double swing_interval(double speed) { return std::max(1.0, speed); }
}  // namespace

void Shake::swing_to(double sign) {
  if (view_held()) return;
  eng::View& v = eng::rt().view;
  v.x = originx_ + shakex * sign;
  v.y = originy_ + shakey * sign;
}

void Shake::on_step() {
  if (started_) return;
  started_ = true;
  originx_ = eng::rt().view.x;
  originy_ = eng::rt().view.y;
  swing_to(1);
  shakesign = -1;
  alarm[0] = swing_interval(shakespeed);
}

void Shake::on_alarm(int n) {
  if (n != 0) return;
  swing_to(shakesign);
  // With the default amplitude 4 the offsets run +4, -4, +3, -2, +1; the alarm that makes the last
  // swing also brings the amplitude to 0 and ends the shake.
  if (permashake != 1) {
    shakex = std::max(0.0, shakex - 1);
    shakey = std::max(0.0, shakey - 1);
  }
  shakesign = -shakesign;
  alarm[0] = swing_interval(shakespeed);
  if (shakex <= 0 && shakey <= 0) eng::rt().destroy(this);
}

void Shake::on_destroy() {
  // A shake ended before its first step never moved the view.
  if (!started_) return;
  eng::rt().view.x = originx_;
  eng::rt().view.y = originy_;
}

void Shake::fields(eng::FieldSink& f) const {
  f("shakex", shakex);
  f("shakey", shakey);
  f("shakespeed", shakespeed);
  f("shakesign", shakesign);
  f("camera", camera);
  f("permashake", permashake);
}

}  // namespace core
