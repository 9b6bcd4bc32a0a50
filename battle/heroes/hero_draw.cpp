// The hero actor's pose machine, run and drawn once per drawn frame.
#include <algorithm>
#include <cmath>
#include <cstddef>

#include "battle/base/encounter_setup.h"
#include "battle/base/phases.h"
#include "battle/heroes/hero_parent.h"
#include "battle/heroes/hero_sounds.h"
#include "battle/soul/darkener.h"
#include "core/colours.h"
#include "core/effects/afterimage.h"
#include "core/globals.h"
#include "core/sound.h"
#include "engine/gfx.h"
#include "engine/runtime.h"
#include "engine/sprite.h"
#include "engine/system.h"

namespace battle {
namespace {

using namespace core::colours;
constexpr double kScale = 2;
constexpr double kDefend = 4, kHurtHead = 5, kActFace = 6;
constexpr double kActPhase = 3;  // `myfight` while an ACT is answered
// 15 of the 30 used in the blend, so a hero goes at most halfway to black.
constexpr double kDarkenMax = 15;

// The ready pose of a command chosen for this turn (`faceaction`); the rest stand idle.
int ready_pose(const HeroParent& h, double face) {
  struct Ready {
    double face;
    int HeroParent::*spr;
  };
  // Faces not listed, such as 0, 4 and 5, fall through to idle; run_poses itself replaces the
  // picture for 4.
  static constexpr Ready kReady[] = {{1, &HeroParent::attackreadysprite},
                                     {2, &HeroParent::spellreadysprite},
                                     {3, &HeroParent::itemreadysprite},
                                     {kActFace, &HeroParent::actreadysprite}};
  for (const Ready& r : kReady)
    if (r.face == face) return h.*r.spr;
  return h.idlesprite;
}

// The three sparkles that fly right from a perfect strike.
void perfect_sparkles(HeroParent& h) {
  const int fairy = eng::sprite_find("spr_lightfairy");
  for (int i = 0; i < 3; ++i) {
    core::Afterimage* a =
        eng::rt().create<core::Afterimage>(h.x + h.mywidth + eng::random(50), h.y + 30 + eng::random(30));
    a->sprite_index = fairy;
    a->image_speed = 0.25;
    a->depth = -20;
    a->image_xscale = a->image_yscale = kScale;
    a->set_hspeed(2 + eng::random(4));
    // Negative friction adds speed, so the sparkles accelerate.
    a->friction = -0.25;
  }
}

}  // namespace

// Runs once per swing: run_poses calls it only while attacked is 0, and it sets attacked. Stopping
// a sound before playing it keeps two swings from overlapping.
void HeroParent::start_swing() {
  core::snd_stop(kSndSwing);
  core::snd_pitch(core::snd_play(kSndSwing), look->swing_pitch);
  if (points == kPerfect) {
    core::snd_stop(kSndCritical);
    core::snd_play(kSndCritical);
    perfect_sparkles(*this);
  }
  attacked = 1;
  alarm[1] = 10;
}

// Advances the pose timers and picks the picture through spr and frame, which keep the caller's
// values when no branch matches. The branches are tested in order and are not exclusive: switching
// to kAct first lets the act pose show in this same draw, while the return to kIdle shows from the
// next one. Victory clears hurt before the last test, so it shows no hurt overlay.
void HeroParent::run_poses(int& spr, double& frame) {
  core::Global& gl = core::g();
  const auto me = static_cast<size_t>(myself);
  double& face = gl.faceaction[me];
  if (gl.myfight == kActPhase && face == kActFace) state = kAct;

  if (state == kIdle && hurt == 0) {
    spr = ready_pose(*this, face);
    if (face == kDefend) {
      spr = defendsprite;
      // The guard rises by half a frame per draw and holds at defendframes; showing another ready
      // pose rewinds it.
      if (defendtimer < defendframes) defendtimer += 0.5;
      frame = defendtimer;
    } else {
      defendtimer = 0;
      frame = siner / 5;
    }
    siner += 1;
  }
  if (state == kAttack && hurt == 0) {
    siner += 1;
    if (attacked == 0) start_swing();
    spr = attacksprite;
    frame = std::min(attacktimer, attackframes);
    attacktimer += attackspeed;
  }
  // A cast pose restarts while no monster is left to cast at.
  const struct {
    double state;
    int HeroParent::*spr;
    double HeroParent::*frames;
  } kCasts[] = {{kSpell, &HeroParent::spellsprite, &HeroParent::spellframes},
                {kItem, &HeroParent::itemsprite, &HeroParent::itemframes}};
  for (const auto& c : kCasts) {
    if (state != c.state || hurt != 0) continue;
    siner += 1;
    // itemed lets alarm 4 be set once per cast and not on each draw.
    if (itemed == 0) {
      itemed = 1;
      alarm[4] = 15;
    }
    spr = this->*c.spr;
    frame = std::min(attacktimer, this->*c.frames);
    if (monsterpop() == 0) attacktimer = 0;
    attacktimer += 0.5;
  }
  if (state == kAct) {
    // While the ACT is answered the timer stops at actframes and holds the pose, provided
    // actreturnframes is larger; afterwards it runs on to actreturnframes, which ends the pose and
    // clears the command face.
    if (gl.myfight == kActPhase) {
      if (acttimer < actframes) acttimer += 0.5;
    } else {
      acttimer += 0.5;
    }
    spr = actsprite;
    frame = acttimer;
    if (acttimer >= actreturnframes) {
      acttimer = 0;
      state = kIdle;
      face = 0;
    }
  }
  if (state == kVictory) {
    hurt = 0;
    hurttimer = 0;
    if (victoryanim < victoryframes) {
      spr = victorysprite;
      frame = victoryanim;
      victoryanim += 0.334;
    } else {
      spr = normalsprite;
      frame = 0;
    }
  }
  if (hurt == 1) draw_hurt();
}

// The hurt overlay draws the hero itself, knocked 20 px left and sliding back.
void HeroParent::draw_hurt() {
  double& face = core::g().faceaction[static_cast<size_t>(myself)];
  // hurttimer 0, 2 and 4 give index 0, 1 and 2, so hx goes x - 20, x - 10, x and then stays.
  hurtindex = std::min(hurttimer / 2, 2.0);
  // The hurt head replaces only an empty face, so a chosen command survives the hit.
  if (face == 0) face = kHurtHead;
  const double hx = x - 20 + 10 * hurtindex;
  if (face != kDefend) eng::draw_sprite_ext(hurtsprite, hurtindex, hx, y, kScale, kScale, 0, image_blend, image_alpha);
  else eng::draw_sprite_ext(defendsprite, defendtimer, hx, y, kScale, kScale, 0, image_blend, image_alpha);
  // Tells draw_marks that the hero's picture is already on screen for this draw.
  specdraw = 1;
  if (hurttimer > 15) {
    hurttimer = 0;
    hurt = 0;
    if (face == kHurtHead) face = 0;
  }
  hurttimer += 1;
}

void HeroParent::draw_marks(int spr, double frame) {
  core::Global& gl = core::g();
  if (specdraw != 1) {
    sprite_index = spr;
    image_index = frame;
    eng::draw_sprite_ext(spr, frame, x, y, kScale, kScale, 0, image_blend, image_alpha);
    if (flash == 1) {
      fsiner += 1;
      eng::draw_sprite_silhouette(spr, frame, x, y, kScale, kScale, 0, kWhite, 0.6 - 0.4 * std::cos(fsiner / 5));
    }
  }
  specdraw = 0;
  // becomeflash is cleared at the end of each draw, so whoever wants the flash to last must set it
  // again before the next one.
  if (becomeflash == 0) flash = 0;

  if (gl.targeted[static_cast<size_t>(myself)] == 1) {
    if (gl.mnfight == mnfight::kTalk)
      eng::draw_sprite_ext(eng::sprite_find("spr_chartarget"), siner / 10, x + mywidth / 2, y + myheight / 2, kScale,
                           kScale, 0, kWhite, 1);
  } else if (combatdarken == 1 && eng::rt().exists<Darkener>() && darkify == 1) {
    if (darkentimer < kDarkenMax) darkentimer += 1;
    image_blend = eng::merge_colour(kWhite, kBlack, darkentimer / 30);
  }
  if (darkify == 0) {
    if (darkentimer > 0) darkentimer -= 3;
    // Steps of 3 can pass zero, as in 10, 7, 4, 1, -2; the max keeps the blend at white then.
    image_blend = eng::merge_colour(kWhite, kBlack, std::max(0.0, darkentimer / 30));
  }
  becomeflash = 0;
}

void HeroParent::on_draw() {
  core::Global& gl = core::g();
  int spr = sprite_index;
  double frame = image_index;
  // hp goes by hero id, while faceaction and targeted go by party slot. A downed hero skips
  // run_poses, so the pose timers stand still and a pending hurt is dropped.
  if (core::at_or(gl.hp, char_, 0) > 0) {
    run_poses(spr, frame);
  } else {
    hurttimer = 0;
    hurt = 0;
    spr = defeatsprite;
    frame = 0;
    siner += 1;
  }
  draw_marks(spr, frame);
}

}  // namespace battle
