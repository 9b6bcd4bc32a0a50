// Scoring a press on the attack bar.
#include <cmath>
#include <cstddef>

#include "battle/attack_press.h"
#include "core/colours.h"
#include "core/globals.h"
#include "engine/runtime.h"
#include "engine/sprite.h"

namespace battle {
namespace {

constexpr double kEarliest = 15, kLatest = -5;  // a bolt counts while kLatest < d < kEarliest
using namespace core::colours;

struct Score {
  double points;
  uint32_t colour;  // 0: the bolt colour of the hero's slot
  double mag;
};

// Points and burst by frames off the spot.
Score score_of(double p, uint32_t bolt_colour) {
  // Indexed by whole frames off, so 0, 1 and 2 give 150, 120 and 110. From 3 on the formula takes
  // over: 3 gives 94, 14 gives 72.
  static constexpr Score kNear[] = {{150, kYellow, 0.2}, {120, kWhite, 0.1}, {110, kWhite, 0.1}};
  if (p < 3) return kNear[static_cast<size_t>(p)];
  return {100 - 2 * p, bolt_colour, 0.1};
}

// Gives party slot `slot` the score of bolt `b`, pressed `d` frames early, with its burst.
void score(AttackPress& self, size_t b, double d, double slot) {
  const auto s = static_cast<size_t>(slot);
  const Score sc = score_of(std::fabs(d), static_cast<uint32_t>(self.boltcolor[s]));
  self.points[s] += sc.points;
  // The burst appears where the bolt was drawn: at d = 4 and speed 8 that is 32 pixels right of
  // the spot.
  BurstBolt* burst =
      eng::rt().create<BurstBolt>(self.x + 80 + self.boltspeed * d, self.y + AttackPress::kLaneHeight * slot);
  burst->sprite_index = eng::sprite_find("spr_attackspot");
  burst->image_blend = sc.colour;
  burst->mag = sc.mag;
  burst->depth = self.depth - 1;
  self.boltalive[b] = 0;
}

// Both ends are excluded. Since d falls as boltx grows, a positive d is an early press and a
// negative one a late press.
bool in_window(double d) { return d > kLatest && d < kEarliest; }

}  // namespace

void boltcheck_onebutton(AttackPress& self) {
  for (size_t hero = 1; hero <= 3; ++hero) self.pressbuffer[hero] = 5;
  const auto n = static_cast<size_t>(self.bolttotal);
  size_t winner = n;
  double best = 0;
  for (size_t i = 0; i < n; ++i) {
    const double d = self.boltframe[i] - self.boltx;
    if (self.boltalive[i] != 1 || !in_window(d)) continue;
    // The smallest signed d wins, not the nearest bolt: one at -2 is taken before one at 1. n
    // stands for no bolt found.
    if (winner == n || d < best) {
      winner = i;
      best = d;
    }
  }
  if (winner == n) return;
  size_t partner = n;
  // The strict comparison above leaves the first of equal bolts as winner, so a twin can only come
  // later. With frames 29, 29, 41 and boltx 29, the first two score 150 each and the third stays
  // live.
  for (size_t i = winner + 1; i < n; ++i)
    if (self.boltalive[i] == 1 && self.boltframe[i] - self.boltx == best) partner = i;
  score(self, winner, best, self.boltchar[winner]);
  if (partner != n) score(self, partner, best, self.boltchar[partner]);
}

void boltcheck(AttackPress& self, double slot) {
  const core::Global& gl = core::g();
  const double hero = core::at_or(gl.char_, slot, 0);
  // The lane flashes even if no bolt is in range; the flash goes by hero id, while the bolts below
  // go by party slot.
  if (auto* flash = core::slot(self.pressbuffer, hero)) *flash = 5;
  const auto n = static_cast<size_t>(self.bolttotal);
  size_t winner = n;
  double best = 0;
  for (size_t i = 0; i < n; ++i) {
    const double d = self.boltframe[i] - self.boltx;
    if (self.boltchar[i] != slot || self.boltalive[i] != 1 || !in_window(d)) continue;
    if (winner == n || d < best) {
      winner = i;
      best = d;
    }
  }
  if (winner != n) score(self, winner, best, slot);
}

}  // namespace battle
