#pragma once
// The axe spell: Wenda's cast (RudeBusterAnim), which throws the bolt (RudeBusterBolt). The
// bolt curves onto the monster; a confirm press shortly before it lands adds to the damage.
#include <vector>

#include "engine/instance.h"

namespace battle {

// What the cast hands to its bolt.
struct RudeBusterLoad {
  double damage = 0, star = 0, caster = 0;
  eng::Id target = eng::noone;  // the monster instance
  double red = 0;               // 1: the red variant
  void load_fields(eng::FieldSink& f) const;
};

class RudeBusterAnim : public eng::Instance, public RudeBusterLoad {
  ENG_CLASS(RudeBusterAnim, eng::Instance)
 public:
  static constexpr double kThrowAt = 10, kEndAt = 28;

  void on_create() override;
  void on_step() override;
  void fields(eng::FieldSink& f) const override;

  double t = 0;
};

class RudeBusterBolt : public eng::Instance, public RudeBusterLoad {
  ENG_CLASS(RudeBusterBolt, eng::Instance)
 public:
  static constexpr double kFirstPress = 4;  // presses before this flight frame are ignored
  static constexpr double kEndAfter = 17;   // frames from the arrival to the bolt's end
  static constexpr double kRedBonus = 90;

  void on_create() override;
  void on_step() override;
  void fields(eng::FieldSink& f) const override;

  double bolt_timer = 0, chosen_bolt = 0, final_bolt = 0, explode = 0, t = 0;
  double cx = 0, cy = 0;
  std::vector<eng::Id> trail, burst;

  // The damage a press k frames before the arrival adds (k < 0: no press).
  static double timing_bonus(double k);

 private:
  void aim();
  void fly();
  void arrive();
  void fade_copies();
};

}  // namespace battle
