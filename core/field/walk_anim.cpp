#include "core/field/walk_anim.h"

#include <cmath>

#include "engine/system.h"

namespace core {

namespace {
constexpr double kBuffer = 6;  // steps of coasting after the last move
constexpr double kCoast = 3;   // the timer runs while the buffer is above this
constexpr double kBufferFall = 0.75;
constexpr double kWalkRate = 1.5, kRunRate = 3;
constexpr double kCycle = 40, kQuarter = 10;
}  // namespace

double walk_step(WalkAnim& w, bool walking, bool running, double frame) {
  if (walking) w.walkbuffer = kBuffer;
  if (w.walkbuffer > kCoast) {
    w.walktimer += running ? kRunRate : kWalkRate;
    if (eng::approx_ge(w.walktimer, kCycle)) w.walktimer -= kCycle;
    frame = std::floor(w.walktimer / kQuarter + 1e-9);
  }
  if (w.walkbuffer <= 0) {
    w.walktimer = std::floor(w.walktimer / kQuarter + 1e-9) * kQuarter + (kQuarter - 0.5);
    frame = 0;
  }
  w.walkbuffer -= kBufferFall;
  return frame;
}

}  // namespace core
