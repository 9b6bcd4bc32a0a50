/*
 * Each step looks the target up again and ends the spell if it is gone. With `fail` at 0 the
 * target drifts off under sparkles and is destroyed; otherwise it is tinted and fades back, with
 * alarm 4 moving `con` from stage to stage.
 */
#include "battle/spells/pacify_spell.h"

#include <cmath>

#include "core/effects/marker.h"
#include "engine/gfx.h"
#include "engine/runtime.h"
#include "engine/sprite.h"
#include "engine/system.h"

namespace battle {
namespace {

constexpr uint32_t kWhite = 0xFFFFFF;
constexpr double kTintIn = 0.12, kTintOut = 0.16;
constexpr double kAwayFrames = 50, kAwayTint = 0.1;

// con: 1 start; 2 tinting in; 3-4 tinting back; 5 done.
constexpr double kStart = 1, kTintingIn = 2, kTurn = 3, kTintingBack = 4, kDone = 5;

}  // namespace

void PacifySpell::on_alarm(int n) {
  // Adding 1 leads from 2 to 3 and from 4 to 5, so the stage numbers must stay consecutive.
  if (n == 4) con += 1;
}

void PacifySpell::on_step() {
  eng::Runtime& r = eng::rt();
  eng::Instance* who = r.find(target);
  if (!who) {
    r.destroy(this);
    return;
  }
  if (fail == 0) {
    drift_away(*who);
    return;
  }
  if (con == kStart) {
    con = kTintingIn;
    alarm[4] = kStageFrames;
  }
  if (con == kTurn) {
    con = kTintingBack;
    alarm[4] = kStageFrames;
  }
  if (con == kTintingIn)
    who->image_blend = eng::merge_colour(who->image_blend, static_cast<uint32_t>(flashcolor), kTintIn);
  if (con == kTintingBack) who->image_blend = eng::merge_colour(who->image_blend, kWhite, kTintOut);
  if (con == kDone) {
    // Each blend covers only a share of the remaining difference, so white is set outright at the
    // end.
    who->image_blend = kWhite;
    r.destroy(this);
  }
}

void PacifySpell::drift_away(eng::Instance& who) {
  eng::Runtime& r = eng::rt();
  siner += 1;
  who.image_blend = eng::merge_colour(who.image_blend, static_cast<uint32_t>(flashcolor), kAwayTint);
  // The steps grow with `siner`: counted from 0, the rise over 50 frames is 1275 / 5 = 255 px,
  // while the sideways sway makes about one full wave.
  who.x += siner / 4 + 10 * std::sin(siner / 8);
  who.y -= siner / 5;
  if (static_cast<long long>(siner) % 2 == 0) {
    core::Marker* m = sparkles.add(eng::sprite_find("spr_pacify_sparkle"), who.x + eng::random(40) - 20,
                                   who.y + eng::random(40) - 20);
    m->gravity = 0.4;
    m->depth = who.depth - 1;
  }
  sparkles.turn_and_fade(6);
  if (siner >= kAwayFrames) {
    r.destroy(&who);
    r.destroy(this);
  }
}

// Runs whichever way the spell ends, including a target lost midway.
void PacifySpell::on_destroy() { sparkles.clear(); }

void PacifySpell::fields(eng::FieldSink& f) const {
  f.handle("target", target);
  f("fail", fail);
  f("flashcolor", flashcolor);
  f("con", con);
  f("siner", siner);
}

}  // namespace battle
