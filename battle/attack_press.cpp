/*
 * Runs the attack bar from on_create(), which counts the fighters and lays out their bolts, to the
 * fade that destroys it. Each on_draw() draws lanes and bolts, lets heroes without a live bolt
 * strike, takes presses, advances boltx and then checks for the hand-over. The steps meet in
 * boltalive, points and attacked: a press or a miss clears a bolt, and the strike passes the
 * slot's points to its hero. posttimer and timermax time the wait after the last strike, and
 * monsterpop() decides between the enemy's turn and a win.
 */
#include "battle/attack_press.h"

#include <cstddef>

#include "battle/base/encounter_setup.h"
#include "battle/base/phases.h"
#include "battle/heroes/hero_parent.h"
#include "battle/turn_flow.h"
#include "core/colours.h"
#include "core/effects/afterimage.h"
#include "core/flags.h"
#include "core/globals.h"
#include "core/input_slots.h"
#include "engine/gfx.h"
#include "engine/runtime.h"
#include "engine/sprite.h"
#include "engine/system.h"

namespace battle {
namespace {

using namespace core::colours;
constexpr double kFight = 1;
constexpr double kAutoHero = 2;  // the only hero that can be automatic
// Above the 150 a single bolt can score.
constexpr double kAutoPoints = 160;
constexpr double kLaneColour[4] = {0, 16711680, 8388736, 32768};  // by hero id: blue, purple, dark green
constexpr double kLaneLeft = 78, kLaneRight = 200, kSpotX = 80;
constexpr double kSeparatorWidth = 300;
constexpr double kFadeStep = 0.08;
constexpr double kTrailAlpha = 0.4;

bool three_buttons() { return core::g().flag[core::flags::kThreeButtons] == 1; }

// Can give null, so callers test the result before use.
HeroParent* actor_of(double slot) {
  return eng::rt().find_as<HeroParent>(core::at_or(core::g().charinstance, slot, eng::noone));
}

}  // namespace

void AttackPress::on_create() {
  core::Global& gl = core::g();
  for (size_t i = 0; i < 3; ++i) {
    havechar[i] = gl.charaction[i] == kFight ? 1 : 0;
    bolttotal += havechar[i];
    boltcolor[i] = eng::merge_colour(static_cast<uint32_t>(charcolor[i]), kWhite, 0.5);
    // A monster's number stacks from the target number of the same party slot.
    gl.hittarget[i] = gl.chartarget[i];
  }
  // With no fighter there is no bolt to wait for, so the bar hands over after a few frames. An
  // armed automatic hero below raises this to 50 again to make room for its strike.
  if (bolttotal == 0) timermax = 3;
  // Needs havechar and bolttotal from the loop above.
  plan_bolts();
  if (gl.charauto[static_cast<size_t>(kAutoHero)] == 1) {
    for (size_t i = 0; i < 3; ++i)
      if (gl.char_[i] == kAutoHero) autoslot = static_cast<double>(i);
    if (autoslot >= 0 && gl.hp[static_cast<size_t>(kAutoHero)] >= 0 &&
        gl.charmove[static_cast<size_t>(autoslot)] == 1) {
      autoarmed = 1;
      timermax = 50;
    }
  }
}

// Bolt owners in a random order; the gaps between spot frames never let three bolts meet.
void AttackPress::plan_bolts() {
  const double diff = three_buttons() ? 10 : 12;
  std::array<bool, 3> owned{};
  for (int b = 0; b < static_cast<int>(bolttotal); ++b) {
    int slot = 0;
    // Redraws until it hits a fighter without a bolt. This ends because bolttotal is the number of
    // fighters, so one is still free on each pass.
    do { slot = static_cast<int>(eng::irandom(2)); } while (havechar[slot] != 1 || owned[slot]);
    owned[slot] = true;
    boltchar[b] = slot;
    boltalive[b] = 1;
  }
  boltframe[0] = kSpotFrame;
  double gap = -1;  // the first gap counts as following a non-zero one
  for (int b = 0; b + 1 < static_cast<int>(bolttotal); ++b) {
    // A zero gap makes two bolts arrive together, and the next gap then can't be zero. With diff
    // 12 the frames may be 29, 29, 41 or 29, 47, 47, and they never decrease, so bolt order is
    // arrival order.
    gap = gap == 0 ? eng::choose({diff, 1.5 * diff}) : eng::choose({0.0, diff, 1.5 * diff});
    boltframe[b + 1] = boltframe[b] + gap;
  }
}

void AttackPress::draw_lanes() {
  const core::Global& gl = core::g();
  const int front = eng::sprite_find("spr_pressfront"), cover = eng::sprite_find("spr_pressfront_b");
  const int spot = eng::sprite_find("spr_pressspot");
  for (size_t i = 0; i < 3; ++i) {
    const double top = y + kLaneHeight * static_cast<double>(i);
    if (i > 0) {
      eng::draw_set_colour(static_cast<uint32_t>(bcolor));
      eng::draw_rectangle(x, top, x + kSeparatorWidth, top + 2, false);
    }
    const double hero = gl.char_[i];
    // Separators are drawn for every lane, but the frame and spot only for a fighter that isn't
    // automatic. Hero 0 must stop here, since the sprites below use frame hero - 1.
    if (hero == 0 || core::at_or(gl.charauto, hero, 0) != 0 || havechar[i] != 1) continue;
    const auto h = static_cast<size_t>(hero);
    uint32_t colour = static_cast<uint32_t>(kLaneColour[h]);
    // A press sets 5 after the lanes are drawn and on_draw() takes 1 off at once, so the flash
    // shows as 0.8 white, then 0.6, 0.4 and 0.2. The counter goes on below zero, hence the test.
    if (pressbuffer[h] > 0) colour = eng::merge_colour(colour, kWhite, pressbuffer[h] / 5);
    eng::draw_set_colour(colour);
    eng::draw_rectangle(x + kLaneLeft, top, x + kLaneRight, top + 36, true);
    eng::draw_rectangle(x + kLaneLeft + 1, top + 1, x + kLaneRight - 1, top + 35, true);
    eng::draw_sprite_ext(front, hero - 1, x, top, 1, 1, 0, kWhite, 1);
    eng::draw_sprite_ext(cover, three_buttons() ? static_cast<double>(i) : 0, x, top, 1, 1, 0, kWhite, 1);
    eng::draw_sprite_ext(spot, hero - 1, x + kSpotX, top, 1, 1, 0, kWhite, 1);
  }
}

void AttackPress::draw_bolts() {
  const int bolt = eng::sprite_find("spr_attackspot");
  for (size_t i = 0; i < static_cast<size_t>(bolttotal); ++i) {
    const double d = boltframe[i] - boltx;
    // A bolt more than 5 frames past the spot is a miss: it dies without adding points, which
    // frees its hero to strike.
    if (d < -5) boltalive[i] = 0;
    if (boltalive[i] != 1) continue;
    const double bx = x + kSpotX + boltspeed * d, by = y + kLaneHeight * boltchar[i];
    // Past the spot the bolt fades by a third per frame: at d = -1 alpha is about 0.67, at -3 it
    // is 0.
    eng::draw_sprite_ext(bolt, 0, bx, by, 1, 1, 0, kWhite, d < 0 ? 1 + d / 3 : 1);
    // imagetimer flips each frame, so a trail image is left on every second one, and none once the
    // bolt has passed the spot.
    if (d >= 0 && imagetimer == 0) {
      core::Afterimage* trail = eng::rt().create<core::Afterimage>(bx, by);
      trail->sprite_index = bolt;
      trail->image_speed = 0;
      trail->image_alpha = kTrailAlpha;
      trail->depth = depth;
    }
  }
}

void AttackPress::strike_ready_heroes() {
  for (size_t s = 0; s < 3; ++s) {
    if (havechar[s] != 1 || attacked[s] == 1) continue;
    bool live = false;
    for (size_t b = 0; b < static_cast<size_t>(bolttotal); ++b)
      live = live || (boltchar[b] == static_cast<double>(s) && boltalive[b] == 1);
    if (live) continue;
    // Set before the strike so that it comes once per slot; wait_and_hand_over() also reads it to
    // see who is done.
    attacked[s] = 1;
    target = static_cast<double>(s);
    on_user(1);
  }
}

void AttackPress::on_user(int n) {
  // With no monster left the strike is dropped, though the slot already counts as attacked.
  if (n != 1 || monsterpop() == 0) return;
  if (HeroParent* hero = actor_of(target)) {
    hero->points = points[static_cast<size_t>(target)];
    hero->state = HeroParent::kAttack;
    hero->attacktimer = 0;
  }
}

void AttackPress::take_presses() {
  if (monsterpop() > 0) {
    if (three_buttons()) {
      // All three buttons are read first, so presses in the same frame can each score their own
      // lane.
      const bool pressed[3] = {core::button1_p() != 0, core::button2_p() != 0, core::button3_p() != 0};
      for (int s = 0; s < 3; ++s)
        if (pressed[s] && havechar[s] == 1) boltcheck(*this, s);
    } else if (core::button1_p()) {
      boltcheck_onebutton(*this);
    }
    return;
  }
  fakefade = 1;
  // Once the monsters are gone the wait is cut short: with timermax 50, a posttimer below 15 jumps
  // to 16. With timermax 3 the limit is negative and nothing changes.
  if (posttimer < timermax - 35) posttimer = timermax - 34;
}

void AttackPress::wait_and_hand_over() {
  core::Global& gl = core::g();
  bool all_struck = true;
  for (size_t s = 0; s < 3; ++s) all_struck = all_struck && (havechar[s] != 1 || attacked[s] == 1);
  const bool live = monsterpop() > 0;
  // Unstruck heroes hold the wait back only while a monster is left.
  if (!all_struck && live) return;
  posttimer += 1;
  // The automatic hero strikes once, late, and holds the hand-over back.
  if (autoarmed == 1 && autodone == 0 && live && posttimer > timermax - 35) {
    if (HeroParent* hero = actor_of(autoslot)) {
      hero->points = core::at_or(gl.automiss, autoslot, 0) == 1 ? 0 : kAutoPoints;
      hero->state = HeroParent::kAttack;
      hero->attacktimer = 0;
      hero->is_auto_wenda = 1;
    }
    // With timermax 50 the strike comes at posttimer 16, which drops to -9, so 60 more frames pass
    // before the hand-over at 51.
    posttimer -= 25;
    autodone = 1;
  }
  // The hand-over happens once; the fade then ends the bar.
  if (posttimer <= timermax || fade == 1) return;
  fade = 1;
  eng::rt().with<HeroParent>([](HeroParent& h) {
    // Only heroes still in the attack state are put back to idle; other states are left alone.
    if (h.state == HeroParent::kAttack) h.state = HeroParent::kIdle;
    h.attacked = 0;
    h.itemed = 0;
  });
  if (monsterpop() > 0) {
    gl.mnfight = mnfight::kTalk;
    gl.myfight = myfight::kHeroesDone;
  } else {
    wincombat();
  }
}

void AttackPress::draw_fade() {
  if (fade != 1 && fakefade != 1) return;
  fadeamt += kFadeStep;
  eng::draw_set_colour(kBlack);
  eng::draw_set_alpha(fadeamt);
  eng::draw_rectangle(x - 1, y - 1, x + 640, y + 300, false);
  eng::draw_set_alpha(1);
  // fakefade alone darkens the screen but must not end the bar, because the hand-over is still to
  // come. From 0, fadeamt passes 1 on the 13th step.
  if (fade == 1 && fadeamt > 1) eng::rt().destroy(this);
}

void AttackPress::on_draw() {
  draw_lanes();
  draw_bolts();
  strike_ready_heroes();
  take_presses();
  imagetimer = imagetimer == 0 ? 1 : 0;
  // Advances only after the presses, so a press is scored at the same distance the player saw
  // drawn.
  boltx += 1;
  for (size_t h = 1; h < pressbuffer.size(); ++h) pressbuffer[h] -= 1;
  wait_and_hand_over();
  draw_fade();
}

void AttackPress::fields(eng::FieldSink& f) const {
  f("havechar", havechar);
  f("boltspeed", boltspeed);
  f("boltx", boltx);
  f("bolttotal", bolttotal);
  f("boltchar", boltchar);
  f("boltframe", boltframe);
  f("boltalive", boltalive);
  f("points", points);
  f("attacked", attacked);
  f("target", target);
  f("pressbuffer", pressbuffer);
  f("posttimer", posttimer);
  f("timermax", timermax);
  f("fade", fade);
  f("fakefade", fakefade);
  f("fadeamt", fadeamt);
  f("imagetimer", imagetimer);
  f("bcolor", bcolor);
  f("charcolor", charcolor);
  f("boltcolor", boltcolor);
}

}  // namespace battle
