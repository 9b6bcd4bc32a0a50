#pragma once
// The powers' particles: the dog's sparkles and the TNT block's fuse sparks, blasts and smoke.
// Each ends with its own animation (the sparkles when faded out).
#include "engine/instance.h"

namespace boss {

class Sparkles : public eng::Instance {
  ENG_CLASS(Sparkles, eng::Instance)
 public:
  void on_create() override;
  void on_step() override;
};

class TntParticle : public eng::Instance {
  ENG_CLASS(TntParticle, eng::Instance)
 public:
  void on_animation_end() override;
};

class TntFuse : public TntParticle {
  ENG_CLASS(TntFuse, TntParticle)
 public:
  void on_create() override;
};

class TntExplosion : public TntParticle {
  ENG_CLASS(TntExplosion, TntParticle)
 public:
  void on_create() override;
};

// Smoke flies out from the block, then settles to rising at 2 pixels a frame.
class TntSmoke : public TntParticle {
  ENG_CLASS(TntSmoke, TntParticle)
 public:
  void on_create() override;
  void on_step() override;
  // Sets the first flight away from the block at (bx, by).
  void launch(double bx, double by);
  double step_k = 0.3;
};

class TntSmoke2 : public TntSmoke {
  ENG_CLASS(TntSmoke2, TntSmoke)
 public:
  void on_create() override;
};

// The block Wenda throws: a hop, a fuse, a swell and the burst.
class Tnt : public eng::Instance {
  ENG_CLASS(Tnt, eng::Instance)
 public:
  static constexpr double kFuseFrames = 110, kSwellFrames = 15;
  void on_create() override;
  void on_alarm(int n) override;
  void on_step() override;
  void fields(eng::FieldSink& f) const override;
  double active = 1, con = 0, grow_frame = 0, fuse_timer = 0, fuse_max = 3;

 private:
  void burst();
};

// The smoke's speed after one step of settling by k.
void settle_smoke(double& hspeed, double& vspeed, double k);

}  // namespace boss
