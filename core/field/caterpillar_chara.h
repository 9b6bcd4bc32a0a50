#pragma once
// A follower: walks the leader's trail a fixed number of the leader's moves behind.
#include <array>

#include "core/field/hero_sprites.h"
#include "core/field/walk_anim.h"
#include "engine/instance.h"

namespace core {

constexpr int kTrail = 26;

class CaterpillarChara : public eng::Instance {
  ENG_CLASS(CaterpillarChara, eng::Instance)
 public:
  double target = 12;  // the trail entry it stands at
  std::array<double, kTrail> remx{}, remy{}, facing{};
  FacingSprites sprites;  // walking pictures by facing
  FacingSprites blush;    // the third hero's, by facing
  WalkAnim walk;
  double runmove = 0;
  double blushtimer = 0;

  void on_create() override;
  void on_end_step() override;
  void fields(eng::FieldSink& f) const override;

  // Where the follower stands relative to its trail point.
  double offset_x() const;
  double offset_y() const;
  // The second hero is known by her up-walking picture.
  bool usprite_is_second_hero() const;

 private:
  void shift_trail(double lx, double ly);
  void update_blush(double lx, double ly);
};

// Steps the third hero's blush needs before it shows.
constexpr double kBlushSteps = 300;

// Run as a follower: the trail becomes a straight line from the leader to the follower.
void caterpillar_interpolate(CaterpillarChara& self);
// Every follower's facing entries 0 to 24 become `dir`.
void caterpillar_facing(double dir);
// A follower of hero `hero` at (x, y) in `cinstance[n]`, `target` 12 + 12n.
CaterpillarChara* makecaterpillar(double x, double y, double hero, int n);

}  // namespace core
