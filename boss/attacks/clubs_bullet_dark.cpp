/*
 * Runs the dark club on one step counter, `dtimer`, matched against a schedule of volley steps and
 * an end step. The generator gives the club its opening slide; the first volley replaces that
 * motion with a slow creep towards the soul. `type` and hard mode choose the schedule, and a type
 * other than 0 or 2 only counts. The club itself stays inactive throughout.
 */
#include "boss/attacks/clubs_bullet_dark.h"

#include <cmath>

#include "battle/soul/bullet_inherit.h"
#include "boss/attacks/attack_geometry.h"
#include "boss/attacks/regular_bullet.h"
#include "core/effects/afterimage.h"
#include "engine/mathx.h"
#include "engine/runtime.h"
#include "engine/sprite.h"

namespace boss {

namespace {

// The volley frames and the frame of the end, by kind and mode.
struct Schedule {
  double first, every, last_volley, end;
};
// Volleys on steps 20, 22 and 24, gone on step 26; the hard row fires six, from 20 to 30, and the
// old one fires on 15, 19 and 23.
constexpr Schedule kNormal{20, 2, 24, 26};
constexpr Schedule kHard{20, 2, 30, 32};
constexpr Schedule kOld{15, 4, 23, 25};

bool volley_frame(const Schedule& s, double t) {
  return t >= s.first && t <= s.last_volley && std::fmod(t - s.first, s.every) == 0;
}

constexpr const char* kBalls[3] = {"spr_clubsball_b", "spr_clubsball_c", "spr_clubsball_a"};

}  // namespace

void ClubsBulletDark::on_create() {
  damage = 124;
  target = 0;
  grazepoints = 1;
  timepoints = 1;
  active = 0;
  sprite_index = eng::sprite_find("spr_clubsbullet_dark");
}

void ClubsBulletDark::on_step() {
  dtimer += 1;
  const bool hard = boss::hard();
  if (type == 2) {
    const Schedule& s = hard ? kHard : kNormal;
    if (volley_frame(s, dtimer)) {
      static constexpr double kTurns[3] = {-2, -21, 17};
      volley(kTurns, kBalls, hard ? 6 : 5, true);
      // The middle ball starts at a turn of -2, so over the three volleys it goes 2 degrees to one
      // side of the soul, straight at it, then 2 to the other.
      if (!hard) initangle += 2;
    }
    if (dtimer == s.end) fade_out();
  } else if (type == 0) {
    if (volley_frame(kOld, dtimer)) {
      static constexpr double kTurns[3] = {0, -17, 17};
      volley(kTurns, kBalls, 4, false);
    }
    if (dtimer == kOld.end) fade_out();
  }
}

// Turns on the soul, creeps, and fires one ball along each turn.
void ClubsBulletDark::volley(const double (&turns)[3], const char* const (&balls)[3], double spd, bool inherit) {
  auto soul = boss::soul_centre();
  // With no soul this volley is lost, but the schedule runs on and the club still ends on time.
  if (!soul) return;
  const double d = eng::point_direction(x, y, soul->x, soul->y);
  motion_set(d, 0.1);
  image_angle = d;
  for (int i = 0; i < 3; ++i) {
    RegularBullet* b = boss::shoot(*this, x, y, balls[i], d + turns[i] + (inherit ? initangle : 0), spd);
    b->image_angle = d;
    if (!inherit) {
      b->grazepoints = 2;
      b->timepoints = 1;
      b->inv = 0;
    }
  }
}

// The afterimage is made from the club, so it has to come before the destroy.
void ClubsBulletDark::fade_out() {
  core::afterimage_spawn(*this);
  eng::rt().destroy(this);
}

void ClubsBulletDark::fields(eng::FieldSink& f) const {
  BulletParent::fields(f);
  f("dtimer", dtimer);
  f("type", type);
  f("initangle", initangle);
}

}  // namespace boss
