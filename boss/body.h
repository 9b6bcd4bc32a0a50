#pragma once
// The boss's visible body: it floats, holds one of six poses (`dancelv`) and plays one of six
// animations (`condition`). The boss, the encounter and the fun-mode powers write its fields;
// everything it does happens in its Draw. It stays in the room after the boss has gone, for
// the farewell.
#include <array>

#include "boss/body_pictures.h"
#include "engine/instance.h"

namespace boss {

class JokerBody : public eng::Instance {
  ENG_CLASS(JokerBody, eng::Instance)
 public:
  // Poses.
  static constexpr double kMainPose = 0, kDance = 1, kTired = 2, kShadowDance = 3, kTeleportStill = 4, kSadDog = 5;
  // Animations.
  static constexpr double kIdle = 0, kHit = 1, kVanish = 2, kReappear = 3, kAway = 4, kScythe = 5;
  static constexpr int kShadows = 7;

  void on_create() override;
  void on_draw() override;
  void fields(eng::FieldSink& f) const override;

  // The picture of the current pose and its frame for the boss's menu highlight; -1 for the
  // poses that get none (shadow dance, teleport still, sad dog).
  int pose_picture() const;
  double pose_frame() const;
  // Where the pose is drawn this frame: (x + 20 + sway, y + 18 + float).
  double draw_x() const { return x + 20 + flyx_; }
  double draw_y() const { return y + 18 + fly_; }
  const boss::BodyPictures& pictures() const { return pics_; }

  double dancelv = 0;
  double condition = 0;
  double floatsiner = 0, floatsinerspeed = 1;
  double fade = 0;
  double siner = 0, maxdist = 0, maxchain = 6;
  double size = 2, sndcon = 0;
  double timer = 0, spintimer = 0;
  double s_xscale = 2, s_yscale = 2, s_sprite = -1, s_y = 0, s_vspeed = 0, s_alpha = 1;
  double dancesiner = 0;
  std::array<double, kShadows> shadowx{}, shadowy{}, sfactor{1, 1, 1, 1, 1, 1, 1};
  double fsiner = 0;
  double sparedsprite = -1;  // what the spare effect shows; the boss sets it at its end

 private:
  void draw_idle();
  void draw_shadow_dance();
  void draw_hit();
  void draw_warp(double sign);  // vanish (-1) or reappear (+1)
  void draw_away();
  void draw_scythe();
  void draw_ground_shadow();
  void play_warp_once();

  boss::BodyPictures pics_;
  int sad_ = -1;
  double fly_ = 0, flyx_ = 0;
};

}  // namespace boss
