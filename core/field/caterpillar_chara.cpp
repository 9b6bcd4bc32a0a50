/*
 * Makes party members follow the leader along a recorded trail. When the leader has moved, the end
 * step shifts the trail back by one slot, stores the leader's position and facing in slot 0 and
 * places the member at slot `target`, so a larger target follows further behind. While the leader
 * stands still the trail does not shift and the member is not moved.
 */
#include "core/field/caterpillar_chara.h"

#include <algorithm>
#include <cmath>

#include "core/field/main_chara.h"
#include "core/field/set_depth.h"
#include "core/globals.h"
#include "engine/runtime.h"
#include "engine/sprite.h"

namespace core {

namespace {
constexpr double kTrailSpacing = 12;  // leader moves between two party slots
constexpr double kRunGap = 4;         // px between trail points that count as running
constexpr double kBlushReachX = 16, kBlushReachY = 10;
constexpr int kFacingDown = 0, kFacingRight = 1, kFacingUp = 2, kFacingLeft = 3;

// The second hero stands higher and further left of her trail point than anyone else.
struct Offset {
  double x, y;
};
constexpr Offset kSecondHeroOffset{6, 16}, kOtherOffset{4, 12};

// Anything outside 0 to 3 counts as facing down, which keeps the sprite lookup inside its four
// entries.
int facing_index(double f) {
  int i = static_cast<int>(f);
  return i >= 0 && i < 4 ? i : 0;
}

MainChara* leader() { return eng::rt().first<MainChara>(); }
}  // namespace

// The hero is recognised by the up sprite, so replacing `sprites` switches the offsets as well.
bool CaterpillarChara::usprite_is_second_hero() const { return sprites[kFacingUp] == walk_sprites(2)[kFacingUp]; }

double CaterpillarChara::offset_x() const { return usprite_is_second_hero() ? kSecondHeroOffset.x : kOtherOffset.x; }
double CaterpillarChara::offset_y() const { return usprite_is_second_hero() ? kSecondHeroOffset.y : kOtherOffset.y; }

void CaterpillarChara::on_create() {
  sprites = walk_sprites(2);
  blush = blush_sprites();
  sprite_index = sprites.dsprite();
  set_depth(*this);
  image_speed = 0;
  if (g().darkzone == 1) image_xscale = image_yscale = 2;
  target = kTrailSpacing;
  if (MainChara* lead = leader()) {
    for (int k = 0; k < kTrail - 1; ++k) {
      remx[k] = lead->x;
      remy[k] = lead->y;
      facing[k] = g().facing;
    }
    depth = lead->depth + 5;
  }
}

void CaterpillarChara::on_end_step() {
  MainChara* lead = leader();
  set_depth(*this);
  // A larger depth draws further back, which puts the member behind a leader of equal depth.
  depth += 5;
  // Kept from before the shift so that walk_step learns whether the member moved in this step.
  const double x0 = x, y0 = y;
  if (lead && (lead->x != remx[0] || lead->y != remy[0])) shift_trail(lead->x, lead->y);

  const int t = static_cast<int>(std::clamp(target, 0.0, double(kTrail - 1)));
  image_index = walk_step(walk, x != x0 || y != y0, runmove == 1, image_index);
  sprite_index = sprites[facing_index(facing[t])];

  if (lead) update_blush(lead->x, lead->y);
}

void CaterpillarChara::shift_trail(double lx, double ly) {
  // Any move of the leader restarts the count, so a blush needs the leader to stand still.
  blushtimer = 0;
  // Runs from back to front; the other way round, slot 0 would be copied into every slot.
  for (int k = kTrail - 1; k >= 1; --k) {
    remx[k] = remx[k - 1];
    remy[k] = remy[k - 1];
    facing[k] = facing[k - 1];
  }
  remx[0] = lx;
  remy[0] = ly;
  facing[0] = g().facing;
  // Stops one slot short of the end because the running test reads slot t + 1.
  const int t = static_cast<int>(std::clamp(target, 0.0, double(kTrail - 2)));
  x = remx[t] - offset_x();
  y = remy[t] - offset_y();
  // A leader moving 6 px a step leaves gaps above 4 and the member runs; at 3 px it walks.
  runmove = (std::fabs(remx[t + 1] - remx[t]) > kRunGap || std::fabs(remy[t + 1] - remy[t]) > kRunGap) ? 1 : 0;
}

void CaterpillarChara::update_blush(double lx, double ly) {
  // Only the third hero blushes, and only in free play.
  if (sprites[kFacingDown] != walk_sprites(3)[kFacingDown]) return;
  if (g().interact != 0) {
    blushtimer = 0;
    return;
  }
  const double px = x + kOtherOffset.x, py = y + kOtherOffset.y;
  if (std::fabs(lx - px) <= kBlushReachX && std::fabs(ly - py) <= kBlushReachY) {
    const double f = g().facing;
    // Counts only while the leader faces the member; facing elsewhere within reach neither adds
    // nor resets.
    if ((lx <= px && f == kFacingRight) || (lx >= px && f == kFacingLeft)) blushtimer += 1;
  } else {
    blushtimer = 0;
  }
  if (blushtimer >= kBlushSteps) {
    // The end step picks the walking sprite anew each time, so the blush picture has to be put
    // back on every step it lasts.
    for (int i = 0; i < 4; ++i)
      if (sprite_index == sprites[i]) {
        sprite_index = blush[i];
        break;
      }
  }
}

void CaterpillarChara::fields(eng::FieldSink& f) const {
  f("target", target);
  f("remx", remx);
  f("remy", remy);
  f("facing", facing);
  sprites.dump(f);
  f("walkbuffer", walk.walkbuffer);
  f("walktimer", walk.walktimer);
  f("runmove", runmove);
  f("blushtimer", blushtimer);
}

void caterpillar_interpolate(CaterpillarChara& self) {
  MainChara* lead = leader();
  if (!lead) return;
  self.remx[0] = lead->x;
  self.remy[0] = lead->y;
  self.facing[0] = g().facing;
  // At least 1, since the loop divides by t.
  const int t = static_cast<int>(std::clamp(self.target, 1.0, double(kTrail - 1)));
  for (int k = t; k >= 1; --k) {
    // Spreads the slots evenly between leader and member: with target 12, slot 6 lies halfway and
    // slot 12 on the member's position.
    const double part = double(k) / t;
    self.remx[k] = lead->x + (self.x - lead->x) * part;
    self.remy[k] = lead->y + (self.y - lead->y) * part;
    self.facing[k] = kFacingUp;
  }
}

void caterpillar_facing(double dir) {
  eng::rt().with<CaterpillarChara>([dir](CaterpillarChara& c) {
    for (int k = 0; k < kTrail - 1; ++k) c.facing[k] = dir;
  });
}

CaterpillarChara* makecaterpillar(double x, double y, double hero, int n) {
  CaterpillarChara* c = eng::rt().create<CaterpillarChara>(x, y);
  if (!c) return nullptr;
  if (auto* slot_id = slot(g().cinstance, n)) *slot_id = c->id;
  // Member 0 follows 12 leader moves behind, member 1 follows 24.
  c->target = kTrailSpacing + kTrailSpacing * n;
  if (hero == 3) {
    c->sprites = walk_sprites(3);
    c->sprite_index = c->sprites.dsprite();
  }
  return c;
}

}  // namespace core
