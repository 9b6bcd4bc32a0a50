/*
 * Animates one popup from its Draw handler: on_draw() counts down the delay, launches the popup,
 * then draws and moves it each frame until the fade destroys it. Popups affect one another through
 * killtimer, which a new or waiting popup sets back to 0 in the others. What is drawn follows from
 * damage, type and specialmessage, looked up anew each frame, so the creator can set them after
 * creation.
 */
#include "battle/base/dmg_writer.h"

#include <cmath>

#include "core/colours.h"
#include "core/globals.h"
#include "engine/font.h"
#include "engine/gfx.h"
#include "engine/mathx.h"
#include "engine/runtime.h"
#include "engine/sprite.h"
#include "engine/system.h"

namespace battle {
namespace {

using namespace core::colours;
constexpr double kKillAfter = 35;  // frames a popup rests before it fades

struct TypeColour {
  double type;
  uint32_t colour;
};

// The label frames of spr_battlemsg, by the message shown, with their fixed colours (0: the
// type's colour).
struct Label {
  double message;
  int frame;
  uint32_t colour;
};
// Plain numbers and the attack-up label are missing here because draw_popup() handles them before
// it searches this table.
constexpr Label kLabels[] = {
    {DmgWriter::kMiss, 0, 0},
    {DmgWriter::kDownLabel, 1, kRed},
    {DmgWriter::kFullHp, 2, kGreen},
    {DmgWriter::kRevived, 3, kGreen},
};

}  // namespace

uint32_t DmgWriter::colour_of(double type) {
  static const TypeColour kColours[] = {
      {kHurt, kWhite},
      {kHero1, eng::merge_colour(kCyan, kWhite, 0.5)},
      {kHero2, eng::merge_colour(kPurple, kWhite, 0.6)},
      {kHero3, eng::merge_colour(kGreen, kWhite, 0.5)},
      {kHeal, kGreen},
      {kDown, kRed},
      {kAttackUp, kWhite},
  };
  // A type outside the table, such as 7, falls through to white.
  for (const TypeColour& c : kColours)
    if (c.type == type) return c.colour;
  return kWhite;
}

// A zero misses whatever label was asked for; the down and attack-up kinds always show their own.
double DmgWriter::shown(double damage, double type, double specialmessage) {
  double m = specialmessage;
  // The order decides: damage 0 with kDown becomes kMiss first and ends as kDownLabel, while
  // damage 0 with kHeal and kFullHp stays a miss.
  if (damage == 0) m = kMiss;
  if (type == kDown) m = kDownLabel;
  if (type == kAttackUp) m = kAttackUpLabel;
  return m;
}

void DmgWriter::on_create() {
  eng::rt().with<DmgWriter>([this](DmgWriter& d) {
    // Healing popups don't get this restart, but the waiting loop in on_draw() does restart them.
    // This popup's own type isn't set yet here.
    if (&d != this && d.type != kHeal) d.killtimer = 0;
  });
}

void DmgWriter::on_draw() {
  // With delay 2 the first draw only waits; the second launches the popup and goes on to draw it.
  // The launch sits inside this block, so it needs a delay above 0.
  if (delaytimer < delay) {
    eng::rt().with<DmgWriter>([](DmgWriter& d) { d.killtimer = 0; });
    delaytimer += 1;
    if (delaytimer < delay) return;
    vstart = -5 - eng::random(2);
    set_vspeed(vstart);
    set_hspeed(10);
  }
  draw_popup();
  move();
}

void DmgWriter::draw_popup() const {
  const double m = shown(damage, type, specialmessage);
  // Starts wide and flat, 1.8 by 0.2 at stretch 0.2, and settles at 1 by 1. In the fade, kill
  // makes it taller as it grows fainter: 0.08 gives height 1.08 and alpha 0.92.
  const double xs = 2 - stretch, ys = stretch + kill, alpha = 1 - kill;
  if (m == kNumber) {
    const int font = eng::draw_get_font();
    const eng::HAlign ha = eng::draw_get_halign();
    eng::draw_set_font(core::g().damagefont);
    eng::draw_set_halign(eng::fa_right);
    const uint32_t c = colour_of(type);
    eng::draw_text_transformed_colour(x + 30, y, eng::whole_text(damage), xs, ys, 0, c, c, c, c, alpha);
    // Font and alignment are shared drawing state, so the caller's values are put back.
    eng::draw_set_font(font);
    eng::draw_set_halign(ha);
    return;
  }
  if (m == kAttackUpLabel) {
    eng::draw_sprite_ext(eng::sprite_find("spr_attackup"), 0, x + 30, y, xs, ys, 0, kWhite, alpha);
    return;
  }
  for (const Label& l : kLabels)
    if (l.message == m)
      eng::draw_sprite_ext(eng::sprite_find("spr_battlemsg"), l.frame, x + 30, y, xs, ys, 0,
                           l.colour ? l.colour : colour_of(type), alpha);
}

void DmgWriter::move() {
  if (hspeed() > 0) set_hspeed(std::max(0.0, hspeed() - 1));
  // Skipped once the fade starts; otherwise the pinning to ystart would undo the upward drift
  // below.
  if (killactive == 0) {
    if (bounces < 2) {
      set_vspeed(vspeed() + 1);
      if (y > ystart) {
        y = ystart;
        // Both bounces start from half the launch speed, so -6 gives -3 each time. After the
        // second, the next call pins the popup to its starting height.
        set_vspeed(vstart / 2);
        bounces += 1;
      }
    } else {
      y = ystart;
      set_vspeed(0);
    }
  }
  if (stretchgo == 0) {
    stretch += 0.4;
    // Steps run 0.2, 0.6, 1.0, 1.4; the last passes the limit and is set to 1 before it is drawn.
    if (eng::approx_ge(stretch, 1.2)) {
      stretch = 1;
      stretchgo = 1;
    }
  }
  killtimer += 1;
  // killactive is never cleared, so resetting killtimer keeps a popup up only until its fade
  // begins.
  if (killtimer > kKillAfter) killactive = 1;
  if (killactive == 1) {
    kill += 0.08;
    set_vspeed(0);
    y -= 4;
    // 13 steps of 0.08 reach 1.04, so the popup rises 52 pixels in its fade.
    if (kill > 1) eng::rt().destroy(this);
  }
}

void DmgWriter::fields(eng::FieldSink& f) const {
  f("damage", damage);
  f("type", type);
  f("delay", delay);
  f("specialmessage", specialmessage);
  f("delaytimer", delaytimer);
  f("bounces", bounces);
  f("stretch", stretch);
  f("stretchgo", stretchgo);
  f("kill", kill);
  f("killtimer", killtimer);
  f("killactive", killactive);
  f("vstart", vstart);
}

}  // namespace battle
